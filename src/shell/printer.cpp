#include "shell/printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

[[noreturn]] void RunLp(int input) {
  dup2(input, STDIN_FILENO);
  const int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) {
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
  }
  // Nothing of ours (the terminal, open files) goes on into the printer client.
  close_range(3, ~0U, 0);
  char name[] = "lp";
  char* argv[] = {name, nullptr};
  execvp(name, argv);
  _exit(127);
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

}  // namespace

bool SendToPrinter(const std::string& text) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) RunLp(fds[0]);
  close(fds[0]);
  // A printer client that ends early must not end the complex with SIGPIPE.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previous);
  const bool written = WriteAll(fds[1], text);
  close(fds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(child, &status, 0);
  } while (waited < 0 && errno == EINTR);
  return written && waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
