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

// The file a name leads to, its symbolic links followed (the last one may name a file that does
// not exist yet); the name itself when it is no link.
std::string FollowLinks(const std::string& path);
