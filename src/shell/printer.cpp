#include "shell/printer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

// How long a print command waits for `lp` to end: 25 looks, 10 ms apart.
constexpr int kMomentLooks = 25;
constexpr long kLookNanoseconds = 10'000'000;

// The `lp` runs that outlived their print command.
std::vector<pid_t> gJobs;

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

// A file that only this process and `lp` see, holding the text from its start.
int TextFile(const std::string& text) {
  int fd = memfd_create("stroymeh-printout", MFD_CLOEXEC);
  if (fd < 0) {
    FILE* file = tmpfile();
    if (!file) return -1;
    fd = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
    fclose(file);
    if (fd < 0) return -1;
  }
  if (!WriteAll(fd, text) || lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// The status of an ended job, or false when it is still running.
bool Ended(pid_t job, int& status) {
  pid_t waited;
  do {
    waited = waitpid(job, &status, WNOHANG);
  } while (waited < 0 && errno == EINTR);
  if (waited == 0) return false;
  if (waited < 0) status = -1;  // not ours to wait for any more: count it as failed
  return true;
}

}  // namespace

TPrintStart SendToPrinter(const std::string& text) {
  const int input = TextFile(text);
  if (input < 0) return TPrintStart::Failed;
  const pid_t child = fork();
  if (child < 0) {
    close(input);
    return TPrintStart::Failed;
  }
  if (child == 0) RunLp(input);
  close(input);
  int status = 0;
  for (int look = 0; look < kMomentLooks; ++look) {
    if (Ended(child, status)) return Succeeded(status) ? TPrintStart::Printed : TPrintStart::Failed;
    const timespec pause{0, kLookNanoseconds};
    nanosleep(&pause, nullptr);
  }
  gJobs.push_back(child);
  return TPrintStart::Running;
}

int EndedPrintJobsFailed() {
  int failed = 0;
  for (size_t i = 0; i < gJobs.size();) {
    int status = 0;
    if (!Ended(gJobs[i], status)) {
      ++i;
      continue;
    }
    gJobs.erase(gJobs.begin() + long(i));
    if (!Succeeded(status)) ++failed;
  }
  return failed;
}
