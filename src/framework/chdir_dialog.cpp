/*
 * Changes the process's current directory to a path typed in a line or picked in a tree, and keeps
 * both in step with the result. Each way in ends at ChangeDirectory, which makes the path
 * absolute, calls chdir and, on success, refills the line and the tree. The tree changes no
 * directory itself: it broadcasts, and the dialog's HandleEvent reads the focused entry and acts
 * on it. Closing with cmOK passes through Valid, which may attempt a last change and refuse to
 * close.
 */
#include "framework/chdir_dialog.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "base/cp866.h"
#include "base/system_reason.h"
#include "framework/button.h"
#include "framework/history.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/letters.h"
#include "framework/message_box.h"
#include "framework/scroll_bar.h"
#include "framework/text.h"
#include "framework/views_commands.h"
#include "framework/views_files.h"

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 17;

// Cuts blanks only, not tabs or line ends; a string of nothing but blanks comes back empty.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The sub-directories of a directory (hidden ones left out), sorted by name.
std::vector<std::string> SubDirectories(const std::string& directory) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
  // A directory that cannot be opened counts as having no sub-directories, so the tree still shows
  // it, as a leaf.
  if (!dir) return names;
  while (dirent* d = readdir(dir.get())) {
    std::string name = d->d_name;
    if (name.empty() || name[0] == '.') continue;
    if (IsDirectory(WithSlash(directory) + name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::u32string x = Utf8ToU32(a);
    std::u32string y = Utf8ToU32(b);
    for (char32_t& c : x) c = FoldCase(c);
    for (char32_t& c : y) c = FoldCase(c);
    // Names that fold alike are ordered by their bytes, so the result does not depend on the order
    // readdir gave.
    return x != y ? x < y : a < b;
  });
  return names;
}

// The notice, with the system's reason when a change of directory was refused.
void NotValid(int error = 0) {
  MessageBox(std::string("\x03Invalid directory.") +
                 (error != 0 ? "\r\x03(" + SystemReason(error) + ")" : std::string()),
             nullptr, mfError | mfOKButton);
}

}  // namespace

// --- the tree ---

TDirList::TDirList(const TRect& bounds, TScrollBar* vScrollBar)
    : TListViewer(bounds, 1, nullptr, vScrollBar) {}

const TDirEntry* TDirList::FocusedEntry() const {
  if (Focused < 0 || Focused >= int(entries_.size())) return nullptr;
  return &entries_[size_t(Focused)];
}

// For "/usr/lib" with children a and b, depth is 2 and rows 0 to 4 are the root, usr, lib, a and
// b. Row number `depth` is thus the directory itself; for "/" it is row 0.
void TDirList::NewDirectory(const std::string& directory) {
  entries_.clear();
  std::vector<std::string> parts;
  // Iterating a path also yields the root and, after a trailing slash, an empty element. Counting
  // either would shift depth and the indents.
  for (const auto& part : std::filesystem::path(directory).lexically_normal())
    if (!part.empty() && part != "/") parts.push_back(part.string());
  std::vector<std::string> children = SubDirectories(directory);
  entries_.push_back({"/", "/"});
  std::string path;
  int depth = int(parts.size());
  for (int i = 0; i < depth; ++i) {
    path += "/" + parts[size_t(i)];
    bool more = i + 1 < depth || !children.empty();
    entries_.push_back(
        {std::string(size_t(2 * i), ' ') + (more ? "└─┬" : "└──") + parts[size_t(i)], path});
  }
  for (size_t j = 0; j < children.size(); ++j) {
    bool last = j + 1 == children.size();
    entries_.push_back({std::string(size_t(2 * depth), ' ') + (last ? "└──" : "├──") + children[j],
                        WithSlash(path) + children[j]});
  }
  // The position in the old list means nothing in the new one, so it is reset before the range
  // changes.
  TopItem = 0;
  Focused = 0;
  SetRange(int(entries_.size()));
  FocusItem(depth);
  DrawView();
}

std::string TDirList::GetText(int item, int maxLen) const {
  if (item < 0 || item >= int(entries_.size())) return {};
  return TextLeft(entries_[size_t(item)].Text, maxLen);
}

// The base call comes first because the dialog answers the broadcast by reading FocusedEntry.
void TDirList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  Message(Owner, evBroadcast, cmDirFocused, this);
}

void TDirList::SelectItem(int) { Message(Owner, evBroadcast, cmDirChosen, this); }

// --- the dialog ---

TChDirDialog::TChDirDialog(uint16_t, uint8_t historyId)
    : TDialog(TRect(0, 0, kWidth, kHeight), "Смена каталога") {
  Options |= ofCentered;
  DirInput = new TInputLine(TRect(3, 3, kWidth - 16, 4), 255);
  Insert(DirInput);
  Insert(new TLabel(TRect(2, 2, 19, 3), " ~И~мя каталога", DirInput));
  Insert(new THistory(TRect(kWidth - 16, 3, kWidth - 13, 4), DirInput, historyId));

  auto* bar = new TScrollBar(TRect(kWidth - 16, 6, kWidth - 15, kHeight - 2));
  Insert(bar);
  DirList = new TDirList(TRect(3, 6, kWidth - 16, kHeight - 2), bar);
  Insert(DirList);
  Insert(new TLabel(TRect(2, 5, 22, 6), "~Д~ерево каталогов", DirList));

  Insert(new TButton(TRect(kWidth - 13, 3, kWidth - 2, 5), "В~ы~ход", cmOK, bfDefault));
  Insert(new TButton(TRect(kWidth - 13, 6, kWidth - 2, 8), "~C~менить", cmDirChange, bfNormal));

  std::string current = CurrentDirectory();
  DirInput->SetText(current);
  DirInput->Select();
  DirList->NewDirectory(current);
}

// With "/home/u" current, "../x/" becomes "/home/u/../x/" and then "/home/x"; the root keeps its
// slash. The work is on the text alone, so ".." removes the name before it without following
// links.
std::string TChDirDialog::Resolve(const std::string& typed) const {
  std::filesystem::path p(typed);
  if (!p.is_absolute()) p = std::filesystem::path(WithSlash(CurrentDirectory())) / p;
  std::string s = p.lexically_normal().string();
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool TChDirDialog::ChangeDirectory(const std::string& path) {
  std::string target = Resolve(path);
  // An empty path resolves to the current directory, so without this test it would pass as a
  // successful change.
  if (Trim(path).empty()) {
    NotValid();
    return false;
  }
  if (chdir(target.c_str()) != 0) {
    // errno is taken straight after chdir, before another call can overwrite it.
    NotValid(errno);
    return false;
  }
  std::string current = CurrentDirectory();
  DirInput->SetText(current);
  DirList->NewDirectory(current);
  return true;
}

void TChDirDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmDirChange) {
    ClearEvent(event);
    ChangeDirectory(Trim(DirInput->GetText()));
    DirInput->Select();
  } else if (event.What == evBroadcast && event.Message.InfoPtr == DirList) {
    const TDirEntry* entry = DirList->FocusedEntry();
    if (!entry) return;
    if (event.Message.Command == cmDirFocused) {
      // While the name line is selected its text belongs to the user, so moves in the tree do not
      // overwrite it.
      if (!(DirInput->State & sfSelected)) DirInput->SetText(entry->Path);
      ClearEvent(event);
    } else if (event.Message.Command == cmDirChosen) {
      // A copy is needed: ChangeDirectory rebuilds the tree, which destroys the entry that `entry`
      // points to.
      std::string path = entry->Path;
      ClearEvent(event);
      ChangeDirectory(path);
    }
  }
}

// A blank line, or one that resolves to the current directory, needs no change and goes straight
// to the base check. Otherwise a failed change returns false, which keeps the dialog open.
bool TChDirDialog::Valid(uint16_t command) {
  if (command != cmOK) return TDialog::Valid(command);
  std::string typed = Trim(DirInput->GetText());
  if (!typed.empty() && Resolve(typed) != CurrentDirectory() && !ChangeDirectory(typed))
    return false;
  return TDialog::Valid(command);
}
