// Replacing a file so that its name always holds either the old file or the whole new one: the
// new contents go to a temporary file in the same folder, which is renamed over the old file
// only when complete. Every file the program writes is written this way.
//
// The file replaced is the one the name leads to: a symbolic link stays a link and the file it
// names is updated. The new file keeps the mode (and, where the system allows, the owner and
// group) of the file it replaces, so a private task stays private.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Creates the temporary file for writing path and gives its descriptor (close-on-exec), the name
// it will be renamed to (path with its symbolic links followed) and its own name. -1 with error
// set (an errno value, or kNotRegularFile when the name leads to a FIFO, a device or a socket,
// which are never replaced). On the way it removes the temporary files that saves of this
// program killed half-way left in that folder, when no running process owns them any more.
int CreateReplacement(const std::string& path, std::string& target, std::string& tempPath,
                      int& error);

// While one lives (a batch run), a folder's stale temporaries are looked for at its first
// replacement only, not at every one: a folder of n reports is then read once, not n times.
// Without one (the interactive saves) every replacement looks. Replacements may run on several
// threads while it lives.
class TStaleTemporaryScanOnce {
 public:
  TStaleTemporaryScanOnce();
  ~TStaleTemporaryScanOnce();
  TStaleTemporaryScanOnce(const TStaleTemporaryScanOnce&) = delete;
  TStaleTemporaryScanOnce& operator=(const TStaleTemporaryScanOnce&) = delete;
};

// The whole of bytes as the new contents of path, in the same way; false with error set (as for
// CreateReplacement) when it could not be written, the old file then left as it was. The SVG
// diagrams, the batch's summary and the UTF-8 copies of the reports are written so.
bool WriteWholeFile(const std::string& path, std::string_view bytes, int& error);

// Renames the temporary file, written and closed by the caller, over the target. On failure the
// temporary file is removed, the target is left as it was, and error is set.
bool CommitReplacement(const std::string& tempPath, const std::string& target, int& error);

// A new file written while its replacement is deferred: complete and closed under its temporary
// name, not yet synced, waiting for CommitPendingReplacements.
struct TPendingReplacement {
  std::string Path;      // the name the writer was given
  std::string TempPath;  // the new contents
  std::string Target;    // the name they take (Path with its links followed)
  size_t Owner = 0;      // the files of one owner (a batch's data file) go in order or not at all
  int Error = 0;         // after the commit: 0 when the file took its name
};

// The commit of the files that followed a failed one of the same owner was not tried.
constexpr int kNotCommitted = -1;

// While one lives on a thread, the files replaced there through WriteWholeFile and the report
// writer are closed without a sync of their own and keep their temporary names; they are listed
// in pending, in the order written, under owner. A batch then gives a whole group of files their
// names at once: one sync of the file system costs about what one file's sync costs.
class TDeferredReplacements {
 public:
  TDeferredReplacements(std::vector<TPendingReplacement>& pending, size_t owner);
  ~TDeferredReplacements();
  TDeferredReplacements(const TDeferredReplacements&) = delete;
  TDeferredReplacements& operator=(const TDeferredReplacements&) = delete;

 private:
  std::vector<TPendingReplacement>* previous_;
  size_t previousOwner_;
};

// True while a TDeferredReplacements lives on this thread: the writer skips its own sync.
bool ReplacementsDeferred();

// Ends a replacement whose temporary file is written, synced unless deferred, and closed: renamed
// over the target (CommitReplacement), or, while deferred, listed as pending. False with error set
// when the rename failed.
bool FinishReplacement(const std::string& path, const std::string& tempPath,
                       const std::string& target, int& error);

// Where the file last written for path on this thread stands now: its temporary name while its
// replacement is pending, path itself otherwise.
std::string CurrentName(const std::string& path);

// Gives the pending files their names, each file's contents on the disk before its name: first
// the files are synced (a group on a local disk file system by one sync of that file system, a
// few files or another file system file by file), then each owner's files are renamed over their
// targets in order (the owners on up to `threads` threads; the files of one owner stand
// together in pending), then the folders are synced so that the new names last. A file that
// could not be synced or renamed is removed, its target left as it was, its Error set, and the
// later files of its owner are removed too (Error kNotCommitted).
void CommitPendingReplacements(std::vector<TPendingReplacement>& pending, unsigned threads = 1);

// Gives up the pending files: their temporaries are removed, their targets left as they were.
void DiscardPendingReplacements(std::vector<TPendingReplacement>& pending);

// The file a name leads to, its symbolic links followed (the last one may name a file that does
// not exist yet); the name itself when it is no link.
std::string FollowLinks(const std::string& path);
