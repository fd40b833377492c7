// TFileDialog: the choice of a file. The name line starts with the wildcard; below it the list
// of the files that match the wildcard (its extension matches in any case: "*.dat" lists
// BEAM.DAT) and of the sub-directories, with "../" to go up; at the bottom the directory and
// wildcard listed and the focused entry's name, size and date. Typing a directory, a wildcard
// or a path and Enter lists it; Enter on a file name (or a double click on a file) ends the
// dialog with cmFileOpen, and GetFileName gives the full path, with the wildcard's extension
// added when the typed name has none. Paths are kept whole, whatever their length.
//
//   auto* d = new TFileDialog("*.dat", "Имеющиеся файлы", "Имя файла данных", fdOpenButton, 100);
//   d->HelpCtx = 1164;
//   if (app->ValidView(d)) {
//     if (desktop->ExecView(d) != cmCancel) name = d->GetFileName();
//     delete d;
//   }
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/list_viewer.h"
#include "framework/views_commands.h"

class TInputLine;

// Options: the closing buttons of the dialog.
inline constexpr uint16_t fdOKButton = 0x0001;    // "O~K~", ends with cmOK
inline constexpr uint16_t fdOpenButton = 0x0002;  // "~O~ткрыть", ends with cmFileOpen

struct TFileEntry {
  std::string Name;  // as the directory holds it; ".." for the parent
  bool Directory = false;
  uint64_t Size = 0;
  std::time_t Time = 0;  // last modification
};

// The list of the dialog: files first, then "../" and the sub-directories, each part sorted by
// name. Focusing an entry broadcasts cmFileFocused, choosing one (double click, Space)
// cmFileChosen, both to the dialog.
class TFileList : public TListViewer {
 public:
  TFileList(const TRect& bounds, TScrollBar* vScrollBar);
  const std::vector<TFileEntry>& Entries() const { return entries_; }
  const TFileEntry* FocusedEntry() const;
  void NewList(std::vector<TFileEntry> entries);
  std::string GetText(int item, int maxLen) const override;
  void FocusItem(int item) override;
  void SelectItem(int item) override;
  size_t DataSize() const override { return 0; }

 private:
  std::vector<TFileEntry> entries_;
};

// The two lines at the bottom: what is listed, and the focused entry.
class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);
  std::string Listed;  // directory and wildcard
  TFileEntry Entry;
  bool HasEntry = false;
  void Draw() override;
  const TPalette* GetPalette() const override;
};

class TFileDialog : public TDialog {
 public:
  // The most entries a listing holds; a larger directory is listed as far as this and reported.
  static constexpr size_t kMaxEntries = 16380;

  TFileDialog(const std::string& wildCard, const std::string& title, const std::string& inputName,
              uint16_t options, uint8_t historyId);

  // The full path of the name in the name line (or of the file chosen in the list).
  std::string GetFileName() const;

  std::string Directory;  // the directory listed, absolute, ending with '/'
  std::string WildCard;   // the name pattern listed, e.g. "*.dat"
  TInputLine* FileName = nullptr;
  TFileList* FileList = nullptr;
  TFileInfoPane* Info = nullptr;

  // Lists Directory with WildCard again.
  void ReadDirectory();
  // Lists another directory (absolute, ending with '/') with a wildcard; false, and nothing
  // changed, when the directory cannot be read.
  bool ListDirectory(const std::string& directory, const std::string& wildCard);

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;

 private:
  // The name the name line stands for: the focused entry's own name when the line still shows
  // what the list put there (the line cannot hold every character a name may have).
  std::string TypedName() const;
  std::string ResolvedPath(const std::string& typed) const;
  uint16_t closeCommand_ = cmFileOpen;
  std::string listText_;  // what the list last put into the name line
  std::string listName_;  // the entry's name behind it
};

// Does the name match the pattern ('*' any run, '?' any one character)? Letters match in
// either case.
bool WildCardMatch(const std::string& pattern, const std::string& name);
