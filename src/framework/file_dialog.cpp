/*
 * Lets the user pick a file by browsing directories, typing a name or typing a wildcard.
 * ReadDirectory fills the list; focusing or choosing an entry sends a broadcast back to the
 * dialog, whose HandleEvent updates the information pane and the name line. Valid either lists
 * what was typed and answers false, or passes the command on to TDialog. GetFileName builds the
 * full path from the same TypedName and ResolvedPath that Valid checks. Names are joined to
 * Directory by plain concatenation, so it has to end with '/'.
 */
#include "framework/file_dialog.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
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

constexpr int kWidth = 56;
constexpr int kHeight = 20;

bool HasWildCard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// The extension the wildcard gives a name typed without one: ".dat" of "*.dat"; none for "*"
// or "*.*".
std::string DefaultExtension(const std::string& wildCard) {
  size_t dot = wildCard.rfind('.');
  // "*." ends in its dot and so gives no extension.
  if (dot == std::string::npos || dot + 1 >= wildCard.size()) return {};
  std::string ext = wildCard.substr(dot);
  // Only a literal extension can be appended: "*.d?t" gives none, and neither does "a.b/c", whose
  // last dot belongs to a directory.
  if (HasWildCard(ext) || ext.find('/') != std::string::npos) return {};
  return ext;
}

// A name has an extension when a dot stands after its first character.
bool HasExtension(const std::string& name) { return name.find('.', 1) != std::string::npos; }

// Strips blanks only, not tabs; a string of nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Names that are equal after case folding are ordered by their bytes, so "a" and "A" keep a fixed
// order whatever order readdir gave them in.
bool FoldedLess(const std::string& a, const std::string& b) {
  std::u32string x = Utf8ToU32(a);
  std::u32string y = Utf8ToU32(b);
  for (char32_t& c : x) c = FoldCase(c);
  for (char32_t& c : y) c = FoldCase(c);
  if (x != y) return x < y;
  return a < b;
}

bool MatchFrom(const std::u32string& p, size_t i, const std::u32string& n, size_t j) {
  // '*' backtracks to the last star only, which is enough for a linear match.
  size_t star = std::u32string::npos;
  size_t mark = 0;
  while (j < n.size()) {
    if (i < p.size() && (p[i] == U'?' || FoldCase(p[i]) == FoldCase(n[j]))) {
      ++i;
      ++j;
    } else if (i < p.size() && p[i] == U'*') {
      star = i++;
      mark = j;
    } else if (star != std::u32string::npos) {
      // Let the last star take one more character and retry what follows it. With "*.dat" and
      // "a.b.DAT" the first dot matches, 'd' fails on 'b', and the match resumes until the second
      // dot fits.
      i = star + 1;
      j = ++mark;
    } else {
      return false;
    }
  }
  while (i < p.size() && p[i] == U'*') ++i;
  // The name is used up here, so only stars may be left over: "a*" matches "a", "a?" does not.
  return i == p.size();
}

}  // namespace

bool WildCardMatch(const std::string& pattern, const std::string& name) {
  return MatchFrom(Utf8ToU32(pattern), 0, Utf8ToU32(name), 0);
}

// --- the list ---

TFileList::TFileList(const TRect& bounds, TScrollBar* vScrollBar)
    : TListViewer(bounds, 2, nullptr, vScrollBar) {}

// The pointer leads into entries_ and is good only until the next NewList; null when the list is
// empty.
const TFileEntry* TFileList::FocusedEntry() const {
  if (Focused < 0 || Focused >= int(entries_.size())) return nullptr;
  return &entries_[size_t(Focused)];
}

// The entries are replaced before FocusItem, because its broadcast makes the dialog read
// FocusedEntry from the new list.
void TFileList::NewList(std::vector<TFileEntry> entries) {
  entries_ = std::move(entries);
  Focused = 0;
  TopItem = 0;
  SetRange(int(entries_.size()));
  FocusItem(0);
  DrawView();
}

// The '/' after a directory is for display only; the stored name stays bare so that paths can be
// built from it.
std::string TFileList::GetText(int item, int maxLen) const {
  if (item < 0 || item >= int(entries_.size())) return {};
  const TFileEntry& e = entries_[size_t(item)];
  return TextLeft(e.Directory ? e.Name + "/" : e.Name, maxLen);
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  Message(Owner, evBroadcast, cmFileFocused, this);
}

// The item number is not passed on: the dialog takes the focused entry, and knows its own list by
// the pointer sent along.
void TFileList::SelectItem(int) { Message(Owner, evBroadcast, cmFileChosen, this); }

// --- the information pane ---

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) {}

const TPalette* TFileInfoPane::GetPalette() const {
  // the dialog's information pane
  static const TPalette palette = "\x1E";
  return &palette;
}

void TFileInfoPane::Draw() {
  uint8_t color = MapColor(1);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, U' ', color, Size.X);
    std::u32string text;
    if (y == 0) {
      text = Utf8ToU32(Listed);
      int room = Size.X - 2;
      // A long path loses its beginning, so the wildcard at its end stays visible. In a pane 54
      // wide, room is 52: an ellipsis and the last 51 characters.
      if (room > 1 && int(text.size()) > room)
        text = U"…" + text.substr(text.size() - size_t(room - 1));
    } else if (y == 1 && HasEntry) {
      // name, then the size (or "Каталог") and the date at the right
      char date[64] = "";
      std::tm local{};
      // If the time cannot be converted, date stays empty and the size stands alone.
      if (localtime_r(&Entry.Time, &local))
        std::snprintf(date, sizeof date, "%02d.%02d.%04d %02d:%02d", local.tm_mday,
                      local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min);
      std::string size = Entry.Directory ? "Каталог" : std::to_string(Entry.Size);
      std::u32string right = Utf8ToU32(size + "  " + date);
      std::u32string name = Utf8ToU32(Entry.Directory ? Entry.Name + "/" : Entry.Name);
      // Leaves a margin at each side and two blanks between the parts. At width 54 a 22-character
      // right part leaves 28 cells for the name, and starts at column 31.
      int nameRoom = Size.X - 2 - int(right.size()) - 2;
      if (nameRoom < 0) nameRoom = 0;
      if (int(name.size()) > nameRoom) name.resize(size_t(nameRoom));
      b.MoveBuf(1, name, color, int(name.size()));
      int x = Size.X - 1 - int(right.size());
      // In a pane too narrow for both, the right part is left out instead of being written over
      // the name.
      if (x > 1 + int(name.size())) b.MoveBuf(x, right, color, int(right.size()));
    }
    if (!text.empty()) b.MoveBuf(1, text, color, int(text.size()));
    WriteLine(0, y, Size.X, 1, b);
  }
}

// --- the dialog ---

TFileDialog::TFileDialog(const std::string& wildCard, const std::string& title,
                         const std::string& inputName, uint16_t options, uint8_t historyId)
    : TDialog(TRect(0, 0, kWidth, kHeight), title), WildCard(wildCard) {
  Options |= ofCentered;
  int lost = 0;
  Directory = WithSlash(CurrentDirectory(&lost));

  FileName = new TInputLine(TRect(3, 3, kWidth - 17, 4), 255);
  FileName->SetText(wildCard);
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, std::min(kWidth - 17, 4 + CStrLen(inputName)), 3), inputName,
                    FileName));
  Insert(new THistory(TRect(kWidth - 17, 3, kWidth - 14, 4), FileName, historyId));

  auto* bar = new TScrollBar(TRect(kWidth - 17, 6, kWidth - 16, 16));
  Insert(bar);
  FileList = new TFileList(TRect(3, 6, kWidth - 17, 16), bar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 10, 6), "~Ф~айлы", FileList));

  // Each button present moves the next one down three rows; without the open button, OK takes its
  // place at row 3.
  int y = 3;
  if (options & fdOpenButton) {
    Insert(
        new TButton(TRect(kWidth - 14, y, kWidth - 2, y + 2), "~O~ткрыть", cmFileOpen, bfDefault));
    y += 3;
  }
  if (options & fdOKButton) {
    Insert(new TButton(TRect(kWidth - 14, y, kWidth - 2, y + 2), "O~K~", cmOK,
                       (options & fdOpenButton) ? bfNormal : bfDefault));
    y += 3;
  }
  Insert(new TButton(TRect(kWidth - 14, y, kWidth - 2, y + 2), "Отказ", cmCancel, bfNormal));

  // The command that choosing a file in the list ends with: cmOK only when OK is the sole closing
  // button, cmFileOpen otherwise, also when neither option is given.
  closeCommand_ = (options & fdOpenButton) || !(options & fdOKButton) ? cmFileOpen : cmOK;
  Info = new TFileInfoPane(TRect(1, kHeight - 3, kWidth - 1, kHeight - 1));
  Insert(Info);
  // Must come before ReadDirectory: HandleEvent copies the focused entry into the name line only
  // while that line is not selected, so the wildcard stays in it.
  FileName->Select();
  ReadDirectory();
  // The current folder was removed under the program: the list starts at "/", and says why.
  if (lost != 0) {
    MessageBox("\x03Текущая папка недоступна\r\x03(" + SystemReason(lost) +
                   "),\r\x03показаны файлы папки /",
               nullptr, mfError | mfOKButton);
  }
}

void TFileDialog::ReadDirectory() {
  std::vector<TFileEntry> files;
  std::vector<TFileEntry> dirs;
  bool tooMany = false;
  // Names starting with a dot are listed only when the wildcard itself starts with one, as ".*"
  // does.
  bool hidden = !WildCard.empty() && WildCard[0] == '.';
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(Directory.c_str()), closedir);
  if (dir) {
    while (dirent* d = readdir(dir.get())) {
      std::string name = d->d_name;
      if (name == "." || name == "..") continue;
      if (name[0] == '.' && !hidden) continue;
      struct stat st {};
      // stat follows symbolic links: a link to a directory counts as a directory, and a dangling
      // link is skipped.
      if (stat((Directory + name).c_str(), &st) != 0) continue;
      TFileEntry entry{name, S_ISDIR(st.st_mode), uint64_t(st.st_size), st.st_mtime};
      // Directories are kept whatever the wildcard, so that the user can always move into them.
      if (!entry.Directory && !(S_ISREG(st.st_mode) && WildCardMatch(WildCard, name))) continue;
      // Tested before adding, so exactly kMaxEntries entries fit without a notice. The parent
      // entry is added later and is not counted.
      if (files.size() + dirs.size() >= kMaxEntries) {
        tooMany = true;
        break;
      }
      (entry.Directory ? dirs : files).push_back(entry);
    }
  }
  auto byName = [](const TFileEntry& a, const TFileEntry& b) { return FoldedLess(a.Name, b.Name); };
  std::sort(files.begin(), files.end(), byName);
  std::sort(dirs.begin(), dirs.end(), byName);
  if (Directory != "/") {
    // Added after the sort so that it stands first among the directories; its time stays 0 if stat
    // fails.
    TFileEntry parent{"..", true, 0, 0};
    struct stat st {};
    if (stat((Directory + "..").c_str(), &st) == 0) parent.Time = st.st_mtime;
    dirs.insert(dirs.begin(), parent);
  }
  files.insert(files.end(), dirs.begin(), dirs.end());
  Info->Listed = Directory + WildCard;
  FileList->NewList(std::move(files));
  // With no entry the focus broadcast has no effect, so the pane would go on showing an entry of
  // the previous listing.
  if (FileList->Range == 0) {
    Info->HasEntry = false;
    Info->DrawView();
  }
  if (tooMany) MessageBox("\x03Too many files.", nullptr, mfError | mfOKButton);
}

// While the line still shows what the list put there, the entry's real name is used; once it reads
// differently, the typed text counts.
std::string TFileDialog::TypedName() const {
  std::string text = Trim(FileName->GetText());
  if (!listName_.empty() && text == listText_) return listName_;
  return text;
}

// An absolute name replaces Directory. ".." is resolved by text alone, without the disk: in
// "/home/u/", "../a.dat" gives "/home/a.dat".
std::string TFileDialog::ResolvedPath(const std::string& typed) const {
  std::filesystem::path p(typed);
  if (!p.is_absolute()) p = std::filesystem::path(Directory) / p;
  return p.lexically_normal().string();
}

std::string TFileDialog::GetFileName() const {
  std::string path = ResolvedPath(TypedName());
  std::string ext = DefaultExtension(WildCard);
  size_t slash = path.rfind('/');
  std::string dir = path.substr(0, slash + 1);
  std::string name = path.substr(slash + 1);
  // Nothing is added when the wildcard has no literal extension or the name already has one.
  if (ext.empty() || name.empty() || HasExtension(name)) return path;
  std::string candidate = path + ext;
  if (PathExists(candidate)) return candidate;
  // A task file named in capitals (BEAM.DAT) is found when its name is typed without the
  // extension.
  std::string found;
  int matches = 0;
  std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.c_str()), closedir);
  if (d) {
    while (dirent* e = readdir(d.get())) {
      std::string entry = e->d_name;
      // The name must agree exactly and only the extension in any case: "BEAM" finds "BEAM.DAT"
      // but not "beam.DAT".
      if (entry.size() == name.size() + ext.size() && entry.compare(0, name.size(), name) == 0 &&
          WildCardMatch(ext, entry.substr(name.size()))) {
        found = entry;
        ++matches;
      }
    }
  }
  // With no match, or several to choose between, the wildcard's own spelling is used; the file
  // need not exist.
  return matches == 1 ? dir + found : candidate;
}

namespace {

// Why a folder cannot be listed, for the notice under "Invalid drive or directory.".
std::string FolderReason(const std::string& directory) {
  struct stat st {};
  if (stat(directory.c_str(), &st) != 0) return SystemReason(errno);
  if (!S_ISDIR(st.st_mode)) return SystemReason(ENOTDIR);
  std::unique_ptr<DIR, int (*)(DIR*)> probe(opendir(directory.c_str()), closedir);
  // Empty when the folder can be opened after all; RefuseFolder then shows its first line only.
  return probe ? std::string() : SystemReason(errno);
}

void RefuseFolder(const std::string& directory) {
  const std::string reason = FolderReason(directory);
  MessageBox("\x03Invalid drive or directory." + (reason.empty() ? "" : "\r\x03(" + reason + ")"),
             nullptr, mfError | mfOKButton);
}

}  // namespace

void TFileDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmFileOpen && (State & sfModal)) {
    EndModal(cmFileOpen);
    ClearEvent(event);
  } else if (event.What == evBroadcast && event.Message.InfoPtr == FileList) {
    const TFileEntry* entry = FileList->FocusedEntry();
    if (!entry) return;
    if (event.Message.Command == cmFileFocused) {
      Info->Entry = *entry;
      Info->HasEntry = true;
      Info->DrawView();
      if (!(FileName->State & sfSelected)) {
        listName_ = entry->Directory ? entry->Name + "/" + WildCard : entry->Name;
        FileName->SetText(listName_);
        // Read back because the line may hold less than it was given, and TypedName compares
        // against what it really holds.
        listText_ = FileName->GetText();
      }
      ClearEvent(event);
    } else if (event.Message.Command == cmFileChosen) {
      ClearEvent(event);
      if (entry->Directory) {
        // Worked out before ListDirectory, which replaces the list that entry points into. ".." in
        // "/home/u/" gives "/home/".
        std::string target = WithSlash(ResolvedPath(entry->Name));
        if (!ListDirectory(target, WildCard)) RefuseFolder(target);
      } else if (State & sfModal) {
        // Set here as well, since the focus broadcast leaves a selected name line alone.
        listName_ = entry->Name;
        FileName->SetText(listName_);
        listText_ = FileName->GetText();
        EndModal(closeCommand_);
      }
    }
  }
}

bool TFileDialog::ListDirectory(const std::string& directory, const std::string& wildCard) {
  std::unique_ptr<DIR, int (*)(DIR*)> probe(opendir(directory.c_str()), closedir);
  if (!probe) return false;
  probe.reset();
  // Changed only after the probe succeeds, so a failed call keeps the current listing.
  Directory = directory;
  WildCard = wildCard;
  ReadDirectory();
  return true;
}

// False does not always mean an error: a directory or wildcard is listed and the dialog stays
// open. Other commands, such as cmCancel, skip these checks.
bool TFileDialog::Valid(uint16_t command) {
  if (command != cmFileOpen && command != cmOK) return TDialog::Valid(command);
  auto refuse = [](const char* text) {
    MessageBox(std::string("\x03") + text, nullptr, mfError | mfOKButton);
    return false;
  };
  auto refuseFolder = [](const std::string& directory) {
    RefuseFolder(directory);
    return false;
  };
  const char* badName = "Invalid file name.";
  std::string typed = TypedName();
  if (typed.empty()) return refuse(badName);
  std::string path = ResolvedPath(typed);
  // A directory: list it with the same wildcard.
  if (IsDirectory(path)) {
    if (!ListDirectory(WithSlash(path), WildCard)) return refuseFolder(WithSlash(path));
    // Done after the listing, whose focus broadcast may have put an entry's name into the line.
    FileName->SetText(WildCard);
    return false;
  }
  // The path is no directory, so a name typed with a final '/' must not pass as a file.
  if (typed.back() == '/') return refuseFolder(path);
  size_t slash = path.rfind('/');
  std::string dir = path.substr(0, slash + 1);
  std::string name = path.substr(slash + 1);
  if (!IsDirectory(dir)) return refuseFolder(dir);
  // A wildcard (with or without a directory before it): list by it.
  if (HasWildCard(name)) {
    if (!ListDirectory(dir, name)) return refuseFolder(dir);
    FileName->SetText(WildCard);
    return false;
  }
  // NAME_MAX is compared with bytes, so a Cyrillic letter in UTF-8 counts as two.
  if (name.empty() || name == "." || name == ".." || name.size() > NAME_MAX) return refuse(badName);
  return TDialog::Valid(command);
}
