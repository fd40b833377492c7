// Taking over the terminal: each way it can fail gives one line that says what was tried and
// why, and a usable terminal is taken.
#include "shell/terminal_start.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the start in a child process: without a controlling terminal (setsid), or on a fresh
// pseudo-terminal of its own, with TERM as given (nullptr: unset). Returns the failure line, or
// "ok" when the terminal was taken (and given back).
std::string StartIn(bool withTerminal, const char* term) {
  int result[2];
  if (pipe(result) != 0) return "no pipe";
  int master = -1;
  const pid_t child = withTerminal ? forkpty(&master, nullptr, nullptr, nullptr) : fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(result[0]);
    if (!withTerminal) setsid();
    if (term)
      setenv("TERM", term, 1);
    else
      unsetenv("TERM");
    std::string failure;
    std::string line = OpenComplexTerminal(failure) ? "ok" : failure;
    if (write(result[1], line.data(), line.size()) < 0) _exit(2);
    _exit(0);
  }
  close(result[1]);
  // Whatever the child draws on its terminal is read away, so that it never blocks.
  std::string line;
  char buffer[4096];
  for (bool open = true; open;) {
    pollfd fds[2] = {{result[0], POLLIN, 0}, {master, POLLIN, 0}};
    if (poll(fds, master >= 0 ? 2 : 1, 5000) <= 0) break;
    if (master >= 0 && (fds[1].revents & (POLLIN | POLLHUP)) &&
        read(master, buffer, sizeof buffer) <= 0) {
      close(master);
      master = -1;
    }
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      const ssize_t n = read(result[0], buffer, sizeof buffer);
      if (n > 0)
        line.append(buffer, size_t(n));
      else
        open = false;
    }
  }
  close(result[0]);
  if (master >= 0) close(master);
  int status = 0;
  waitpid(child, &status, 0);
  return line;
}

TEST(TerminalStart, EachFailureSaysWhatWasTriedAndWhy) {
  const std::string prefix = "Невозможно открыть терминал /dev/tty: ";
  const struct {
    bool WithTerminal;
    const char* Term;
    std::string Line;
  } cases[] = {
      {false, "xterm", prefix + "нет управляющего терминала"},
      {true, nullptr, prefix + "переменная TERM не задана"},
      {true, "", prefix + "переменная TERM не задана"},
      {true, "dumb", prefix + "TERM=dumb не позволяет рисовать окна"},
      {true, "no-such-terminal", prefix + "тип терминала TERM=no-such-terminal неизвестен"},
      {true, "xterm", "ok"},
  };
  for (const auto& c : cases) {
    const std::string line = StartIn(c.WithTerminal, c.Term);
    if (line == "no fork" && c.WithTerminal) GTEST_SKIP() << "no pseudo-terminal to be had here";
    EXPECT_EQ(line, c.Line) << (c.Term ? c.Term : "TERM unset");
  }
}

}  // namespace
