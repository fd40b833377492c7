#include "common/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/vfs.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "base/system_reason.h"

namespace {

const char kTempPrefix[] = ".stroymeh-";
const char kTempSuffix[] = ".tmp";
// The most links followed before giving up (the system's own limit is of this order).
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The process a temporary name was made by: ".stroymeh-<pid>-<serial>.tmp", or 0 for any
// other name.
pid_t OwnerOfTemporary(const char* name) {
  const size_t prefix = sizeof kTempPrefix - 1;
  const size_t suffix = sizeof kTempSuffix - 1;
  const size_t length = std::strlen(name);
  if (length <= prefix + suffix || std::strncmp(name, kTempPrefix, prefix) != 0 ||
      std::strcmp(name + length - suffix, kTempSuffix) != 0)
    return 0;
  char* end = nullptr;
  const long pid = std::strtol(name + prefix, &end, 10);
  if (pid <= 0 || end == name + prefix || *end != '-') return 0;
  const char* serial = end + 1;
  if (serial == name + length - suffix) return 0;
  for (const char* c = serial; c < name + length - suffix; ++c)
    if (*c < '0' || *c > '9') return 0;
  return static_cast<pid_t>(pid);
}

// A save killed half-way leaves its temporary file behind; one whose process is gone is removed.
// A live process of that number keeps it (its own save may be running).
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const pid_t self = getpid();
  while (const dirent* entry = readdir(dir)) {
    const pid_t owner = OwnerOfTemporary(entry->d_name);
    if (owner == 0 || owner == self) continue;
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;
    const std::string name = folder + "/" + entry->d_name;
    struct stat st;
    if (lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
      unlink(name.c_str());
  }
  closedir(dir);
}

// The folders already looked at by the batch run, while one runs.
struct TScannedFolders {
  std::mutex Lock;
  std::set<std::string> Folders;
};
std::atomic<TScannedFolders*> scannedFolders{nullptr};

void RemoveStaleTemporariesOnce(const std::string& folder) {
  TScannedFolders* scanned = scannedFolders.load();
  if (scanned != nullptr) {
    const std::lock_guard<std::mutex> lock(scanned->Lock);
    if (!scanned->Folders.insert(folder).second) return;
  }
  RemoveStaleTemporaries(folder);
}

// Why the temporary file could not be made. Its name is ours, not the student's: a refusal in a
// folder that is there belongs to the folder (no right to write in it, or a file system such as
// /proc that creates nothing), never to "no such file" for a file that exists.
int CreationError(int error, const std::string& folder) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return error;
  if (error == EACCES || error == EPERM) return kFolderNotWritable;
  if (error == ENOENT) return kFolderTakesNoFiles;
  return error;
}

}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(current.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size()) return current;
    link.resize(static_cast<size_t>(n));
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  return current;
}

int CreateReplacement(const std::string& path, std::string& target, std::string& tempPath,
                      int& error) {
  // One serial for all threads: the names of two threads' temporaries never meet.
  static std::atomic<unsigned> serial{0};
  target = FollowLinks(path);
  struct stat old;
  const bool replacing = stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) {
    error = S_ISDIR(old.st_mode) ? EISDIR : kNotRegularFile;
    return -1;
  }
  const std::string folder = FolderOf(target);
  RemoveStaleTemporariesOnce(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + "/" + kTempPrefix + std::to_string(getpid()) + "-" +
               std::to_string(++serial) + kTempSuffix;
    // Private until it has the old file's mode: nobody reads a task through its temporary.
    const int fd =
        open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = CreationError(errno, folder);
      tempPath.clear();
      return -1;
    }
    if (replacing) {
      // The owner first: a change of owner clears the set-id bits the mode then gives back.
      if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
          fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Another user's file in a folder we may write: the new file is ours and of our group.
      }
      if (fchmod(fd, old.st_mode & 07777) != 0) {
        // Cannot be refused to the owner of the file just created.
      }
    }
    error = 0;
    return fd;
  }
  error = EEXIST;
  tempPath.clear();
  return -1;
}

TStaleTemporaryScanOnce::TStaleTemporaryScanOnce() {
  delete scannedFolders.exchange(new TScannedFolders);
}

TStaleTemporaryScanOnce::~TStaleTemporaryScanOnce() { delete scannedFolders.exchange(nullptr); }

bool CommitReplacement(const std::string& tempPath, const std::string& target, int& error) {
  if (rename(tempPath.c_str(), target.c_str()) == 0) return true;
  error = errno;
  unlink(tempPath.c_str());
  return false;
}

namespace {

thread_local std::vector<TPendingReplacement>* deferredTo = nullptr;
thread_local size_t deferredOwner = 0;

// Fewer files than this are synced one by one: a sync of the whole file system would cost more.
constexpr size_t kFewFiles = 4;

// File systems on a local disk whose sync of the whole file system writes every file's data and
// metadata to the disk (a network or FUSE file system may take it as nothing).
bool SyncsWholeFileSystem(int fd) {
#if defined(__linux__)
  struct statfs fs;
  if (fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0xF2F52010:  // f2fs
    case 0x01021994:  // tmpfs: nothing to write
      return true;
    default:
      return false;
  }
#else
  (void)fd;
  return false;
#endif
}

bool SyncFileSystem(int fd) {
#if defined(__linux__)
  return syncfs(fd) == 0;
#else
  (void)fd;
  return false;
#endif
}

// 0 when the file's contents are on the disk, else the error.
int SyncFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  return error;
}

}  // namespace

TDeferredReplacements::TDeferredReplacements(std::vector<TPendingReplacement>& pending,
                                             size_t owner)
    : previous_(deferredTo), previousOwner_(deferredOwner) {
  deferredTo = &pending;
  deferredOwner = owner;
}

TDeferredReplacements::~TDeferredReplacements() {
  deferredTo = previous_;
  deferredOwner = previousOwner_;
}

bool ReplacementsDeferred() { return deferredTo != nullptr; }

bool FinishReplacement(const std::string& path, const std::string& tempPath,
                       const std::string& target, int& error) {
  if (deferredTo == nullptr) return CommitReplacement(tempPath, target, error);
  deferredTo->push_back(
      {.Path = path, .TempPath = tempPath, .Target = target, .Owner = deferredOwner});
  return true;
}

std::string CurrentName(const std::string& path) {
  if (deferredTo != nullptr) {
    for (auto p = deferredTo->rbegin(); p != deferredTo->rend(); ++p) {
      if (p->Path == path) return p->TempPath;
    }
  }
  return path;
}

void CommitPendingReplacements(std::vector<TPendingReplacement>& pending, unsigned threads) {
  // The contents first. The file system of a group's folder is synced whole, once, where that
  // writes every file; elsewhere, for a few files, and where that sync fails, file by file.
  std::map<std::string, bool> syncedWhole;  // folder -> its file system synced whole
  std::map<dev_t, bool> fileSystems;
  if (pending.size() >= kFewFiles) {
    for (const TPendingReplacement& p : pending) {
      const std::string folder = FolderOf(p.TempPath);
      if (syncedWhole.count(folder)) continue;
      bool synced = false;
      const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      struct stat st;
      if (fd >= 0 && fstat(fd, &st) == 0) {
        const auto known = fileSystems.find(st.st_dev);
        synced = known != fileSystems.end()
                     ? known->second
                     : (fileSystems[st.st_dev] = SyncsWholeFileSystem(fd) && SyncFileSystem(fd));
      }
      if (fd >= 0) close(fd);
      syncedWhole[folder] = synced;
    }
  }
  // Then the names: each owner's files in order, the owners on several threads, as a name that
  // replaces an old file frees the old one's blocks, which takes a while and need not wait.
  std::vector<size_t> runs;  // where each owner's files begin
  for (size_t k = 0; k < pending.size(); ++k) {
    if (k == 0 || pending[k].Owner != pending[k - 1].Owner) runs.push_back(k);
  }
  std::atomic<size_t> next{0};
  const auto commit = [&] {
    for (size_t run; (run = next.fetch_add(1)) < runs.size();) {
      const size_t end = run + 1 < runs.size() ? runs[run + 1] : pending.size();
      bool failed = false;
      for (size_t k = runs[run]; k < end; ++k) {
        TPendingReplacement& p = pending[k];
        const auto whole = syncedWhole.find(FolderOf(p.TempPath));
        if (failed)
          p.Error = kNotCommitted;
        else if (whole == syncedWhole.end() || !whole->second)
          p.Error = SyncFile(p.TempPath);
        else
          p.Error = 0;
        if (p.Error == 0 && CommitReplacement(p.TempPath, p.Target, p.Error)) continue;
        unlink(p.TempPath.c_str());
        failed = true;
      }
    }
  };
  std::vector<std::thread> helpers;
  for (size_t k = 1; k < std::min<size_t>(threads, runs.size()); ++k) {
    try {
      helpers.emplace_back(commit);
    } catch (const std::system_error&) {
      break;  // no room for another thread: the ones there are take its files
    }
  }
  commit();
  for (std::thread& helper : helpers) helper.join();
  // A folder's sync makes its new names last; the files are in place whatever it says.
  std::set<std::string> folders;
  for (const TPendingReplacement& p : pending) {
    if (p.Error == 0) folders.insert(FolderOf(p.Target));
  }
  for (const std::string& folder : folders) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    if (fsync(fd) != 0) {
      // Nothing more can be done for the names; the contents are on the disk.
    }
    close(fd);
  }
}

void DiscardPendingReplacements(std::vector<TPendingReplacement>& pending) {
  for (const TPendingReplacement& p : pending) unlink(p.TempPath.c_str());
  pending.clear();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, int& error) {
  std::string target;
  std::string tempPath;
  const int fd = CreateReplacement(path, target, tempPath, error);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A full disk or a file-size limit (SIGXFSZ is ignored).
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // The bytes reach the disk before the name is given to them (while deferred, at the commit).
  if (done == bytes.size() && !ReplacementsDeferred() && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (done < bytes.size() || error != 0) {
    unlink(tempPath.c_str());
    return false;
  }
  return FinishReplacement(path, tempPath, target, error);
}
