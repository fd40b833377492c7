// The built program run as a child process, as a teacher runs it from a shell:
//
//   const test_support::TProgramRun run = test_support::RunProgram({"compute", "task.dat"}, dir);
//   EXPECT_EQ(run.Status, 0) << run.Err;
//
// Link the test with test_program (tests/support): it knows where build/stroymeh is and makes
// the test wait for it to be built.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct TProgramRun {
  // The exit status; -1 when the program did not exit by itself (a signal ended it, or it was
  // still running at the end of its time).
  int Status = -1;
  std::string Out;  // standard output
  std::string Err;  // standard error
};

// build/stroymeh.
const std::filesystem::path& ProgramPath();

// Runs the program with the arguments (no shell: each one is passed as it stands) in the folder
// (the current directory when empty), standard input from /dev/null, and waits for it. A program
// still running after limitSeconds is stopped, so that one waiting on input fails its test
// instead of hanging it. A fileSizeLimit of 0 or more bytes is the program's RLIMIT_FSIZE (as
// `ulimit -f` sets it), for the runs that must meet a full disk.
TProgramRun RunProgram(const std::vector<std::string>& args,
                       const std::filesystem::path& folder = {}, unsigned limitSeconds = 60,
                       long long fileSizeLimit = -1);

// The limits and the user of a run, for the runs that meet what a lab's machine imposes.
struct TRunOptions {
  unsigned LimitSeconds = 60;
  long long FileSizeLimit = -1;  // RLIMIT_FSIZE in bytes (`ulimit -f`), -1 for none
  long long MemoryLimit = -1;    // RLIMIT_AS in bytes (`ulimit -v`), -1 for none
  // A user to run as (a root test's ordinary user), -1 for the test's own.
  long long User = -1;
  long long Group = -1;
  // A run that may not get as far as the program (status 127: the loader found no room), for
  // the runs that look for the smallest limit it starts in.
  bool MayNotStart = false;
};
TProgramRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       const TRunOptions& options);

// An ordinary user that a test run as root can hand the program to ("nobody"); false when the
// system has none.
bool OrdinaryUser(long long& user, long long& group);

}  // namespace test_support
