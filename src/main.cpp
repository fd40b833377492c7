// Program entry: the interactive complex, or the command line of src/cli.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "cli/command_line.h"
#include "common/arrays.h"
#include "common/errors.h"
#include "shell/complex_app.h"
#include "shell/shell_programs.h"
#include "shell/terminal_start.h"

#ifndef STROYMEH_VERSION
#define STROYMEH_VERSION "unknown"
#endif

namespace {

// The interactive complex on the controlling terminal.
int RunInteractive() {
  std::string failure;
  std::unique_ptr<TTerminal> terminal = OpenComplexTerminal(failure);
  if (!terminal) {
    // Nothing has been drawn: one line, and a failed start is no success.
    std::puts(failure.c_str());
    return 1;
  }
  try {
    TComplexApp app(terminal.get());
    app.Run();
  } catch (const TApplicationEnd&) {
    // Its message has been shown; the application is gone, the terminal is given back below.
  } catch (const std::exception& e) {
    terminal.reset();
    std::fprintf(stderr, "stroymeh: %s\n", e.what());
    return 1;
  }
  terminal.reset();
  return 0;
}

// A program started with standard input, output or error closed (`stroymeh 2>&-`) would be given
// that number for the next file it opens: the terminal, a data file or a report would then
// receive what is meant for standard error. /dev/null takes the free numbers first.
void OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower numbers are open by now, so the lowest free one is fd.
    if (open("/dev/null", O_RDWR) < 0) _exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  OpenStandardDescriptors();
  // A file-size limit makes a write fail (and be reported) instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);

  RegisterComplexPrograms();
  if (argc >= 2) {
    // Each file's run ends by itself on a failed allocation; this is for what lies around them.
    try {
      return RunCommandLine({argv + 1, argv + argc}, STROYMEH_VERSION);
    } catch (const std::bad_alloc&) {
      ReportShortOfMemory();
      return 1;
    }
  }
  return RunInteractive();
}
