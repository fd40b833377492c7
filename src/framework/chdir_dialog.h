// TChDirDialog: the change of the current directory ("Смена каталога"). The name line holds
// the current directory; the tree below shows the path from the root to it and its
// sub-directories. Moving in the tree puts the entry's path into the name line; Space or a
// double click on an entry, or "~C~менить" with a path typed into the line, makes that directory
// current at once; "В~ы~ход" makes the directory in the line current (when it is not already)
// and closes the dialog, Esc closes it as it stands. A directory that cannot be entered is
// reported ("Invalid directory.") and the dialog stays open.
//
//   auto* d = new TChDirDialog(cdNormal, 101);
//   if (app->ValidView(d)) { desktop->ExecView(d); delete d; }
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/list_viewer.h"

class TInputLine;

inline constexpr uint16_t cdNormal = 0x0000;

struct TDirEntry {
  std::string Text;  // the tree line as shown
  std::string Path;  // the directory's absolute path
};

// The directory tree of the dialog. Focusing an entry broadcasts cmDirFocused, choosing one
// (Space, double click) cmDirChosen, both to the dialog.
class TDirList : public TListViewer {
 public:
  TDirList(const TRect& bounds, TScrollBar* vScrollBar);
  const std::vector<TDirEntry>& Entries() const { return entries_; }
  const TDirEntry* FocusedEntry() const;
  // The tree around a directory: the root, each directory on the way down, the directory itself
  // (focused) and its sub-directories.
  void NewDirectory(const std::string& directory);
  std::string GetText(int item, int maxLen) const override;
  void FocusItem(int item) override;
  void SelectItem(int item) override;
  size_t DataSize() const override { return 0; }

 private:
  std::vector<TDirEntry> entries_;
};

class TChDirDialog : public TDialog {
 public:
  TChDirDialog(uint16_t options, uint8_t historyId);

  TInputLine* DirInput = nullptr;
  TDirList* DirList = nullptr;

  // Makes the directory (absolute, or relative to the current one) current and shows it; false,
  // after the notice, when it cannot be entered.
  bool ChangeDirectory(const std::string& path);

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;

 private:
  std::string Resolve(const std::string& typed) const;
};
