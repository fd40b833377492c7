/*
 * Starts the built program as a child process and gathers its exit status and both output streams.
 * The parent prepares two scratch files and the argument array, forks and waits; the child
 * redirects its streams, enters the folder, applies the limits and the user, sets the alarm and
 * then becomes the program. A setup step that fails in the child comes back as status 126 and a
 * failed exec as 127, which the parent reports as a test failure unless the run allows it.
 */
#include "program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "test_files.h"

namespace test_support {
namespace {

// A scratch file that the child writes one of its streams to; removed with the object.
class TCapture {
 public:
  TCapture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stroymeh_run_XXXXXX").string();
    // mkstemp fills in the X's in place, so afterwards pattern holds the real file name.
    fd_ = mkstemp(pattern.data());
    if (fd_ < 0) std::abort();
    path_ = pattern;
  }
  ~TCapture() {
    close(fd_);
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  TCapture(const TCapture&) = delete;
  TCapture& operator=(const TCapture&) = delete;
  int Fd() const { return fd_; }
  // Read by path and not through fd_, whose offset the child shares and has moved by writing.
  std::string Text() const { return ReadBytes(path_); }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ProgramPath() {
  static const std::filesystem::path path = STROYMEH_PROGRAM;
  return path;
}

TProgramRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       unsigned limitSeconds, long long fileSizeLimit) {
  TRunOptions options;
  options.LimitSeconds = limitSeconds;
  options.FileSizeLimit = fileSizeLimit;
  return RunProgram(args, folder, options);
}

bool OrdinaryUser(long long& user, long long& group) {
  const passwd* entry = getpwnam("nobody");
  if (!entry || entry->pw_uid == 0) return false;
  user = entry->pw_uid;
  group = entry->pw_gid;
  return true;
}

TProgramRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       const TRunOptions& options) {
  TCapture out;
  TCapture err;
  std::vector<std::string> argvText = {ProgramPath().string()};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers are taken once argvText is complete, because its growth could move the strings.
  // execv needs the closing null.
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::fflush(nullptr);  // nothing buffered in the test is written twice by the child
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return {};
  }
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    if (in < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out.Fd(), STDOUT_FILENO) < 0 ||
        dup2(err.Fd(), STDERR_FILENO) < 0)
      _exit(126);
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    for (const auto& [resource, bytes] :
         {std::pair{RLIMIT_FSIZE, options.FileSizeLimit}, {RLIMIT_AS, options.MemoryLimit}}) {
      // A negative value keeps the inherited limit, while 0 is a real limit. Only the soft limit
      // changes; one above the hard limit makes setrlimit fail.
      if (bytes < 0) continue;
      rlimit limit;
      if (getrlimit(resource, &limit) != 0) _exit(126);
      limit.rlim_cur = rlim_t(bytes);
      if (setrlimit(resource, &limit) != 0) _exit(126);
    }
    if (options.User >= 0) {
      const gid_t group = gid_t(options.Group >= 0 ? options.Group : options.User);
      // The user is changed last: an ordinary user may no longer drop or change groups.
      if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(uid_t(options.User)) != 0)
        _exit(126);
    }
    // The alarm survives the exec: SIGALRM ends the program at the end of its time.
    alarm(options.LimitSeconds);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  TProgramRun run;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = out.Text();
  run.Err = err.Text();
  if ((run.Status == 126 || run.Status == 127) && !options.MayNotStart)
    ADD_FAILURE() << "could not start " << ProgramPath();
  return run;
}

}  // namespace test_support
