/*
 * Shows help topics as a scrollable page with selectable links, inside a window that owns the help
 * file. SwitchToTopic builds the page's lines and links in page coordinates, and Draw, RefAt and
 * SelectCrossRef all work from these plus the scroll offset Delta. Following a link is another
 * SwitchToTopic with the link's target. The viewer holds only a reference to the file, so the
 * window must delete it before the file goes.
 */
#include "framework/help_window.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "base/cp866.h"
#include "base/regular_file.h"
#include "framework/desktop.h"
#include "framework/program.h"
#include "framework/scroll_bar.h"
#include "framework/views_scrolling.h"

namespace {

constexpr int kTitleLines = 2;  // the title and an empty line above the topic's text
constexpr uint16_t kContentsContext = 0;

TRect HelpBounds() {
  int width = THelpFile::kTextWidth + 2;
  int height = 20;
  // A desktop of 15 rows gives 15 and one of 4 rows gives 6, the minimum.
  if (TProgram::Desktop) height = std::max(6, std::min(height, TProgram::Desktop->Size.Y));
  return TRect(0, 0, width, height);
}

}  // namespace

// --- the viewer ---

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         const THelpFile& file, uint16_t context)
    : TScroller(bounds, hScrollBar, vScrollBar), file_(file) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  SwitchToTopic(context);
}

const TPalette* THelpViewer::GetPalette() const {
  // normal text, cross-reference, selected cross-reference
  static const TPalette palette = "\x06\x07\x08";
  return &palette;
}

void THelpViewer::SwitchToTopic(uint16_t context) {
  context_ = context;
  lines_.clear();
  refs_.clear();
  const THelpTopic* topic = file_.GetTopic(context);
  hasTopic_ = topic != nullptr;
  if (topic) {
    lines_.push_back(Utf8ToU32(topic->Title));
    lines_.emplace_back();
    for (const std::string& line : topic->Lines) lines_.push_back(Utf8ToU32(line));
    // Copied by value: the shift by the title lines must not reach the topic kept in the file.
    for (THelpCrossRef ref : topic->CrossRefs) {
      ref.Line += kTitleLines;
      refs_.push_back(ref);
    }
  } else {
    lines_.push_back(U"Нет справки");
    lines_.emplace_back();
    lines_.push_back(Utf8ToU32("Для этого места справка не подготовлена (контекст " +
                               std::to_string(context) + ")."));
    const THelpTopic* contents =
        context != kContentsContext ? file_.GetTopic(kContentsContext) : nullptr;
    if (contents && !contents->Title.empty()) {
      std::u32string link = Utf8ToU32(contents->Title);
      std::u32string line = U"См. " + link + U".";
      lines_.emplace_back();
      lines_.push_back(line);
      // The link starts at column 4, after the four characters before it, and its line is the one
      // just added: index 4 of the five lines. Lengths count code points, as the lines are UTF-32.
      refs_.push_back({int(lines_.size()) - 1, 4, int(link.size()), kContentsContext});
    }
  }
  int width = 0;
  for (const std::u32string& line : lines_) width = std::max(width, int(line.size()));
  selected_ = refs_.empty() ? -1 : 0;
  SetLimit(width, int(lines_.size()));
  ScrollTo(0, 0);
  // The page is new even when the scroll position was already (0, 0).
  DrawView();
}

void THelpViewer::SelectCrossRef(int index) {
  if (refs_.empty()) return;
  int n = int(refs_.size());
  // Accepts an index just past either end: with three links, -1 gives 2 and 3 gives 0.
  selected_ = ((index % n) + n) % n;
  const THelpCrossRef& ref = refs_[size_t(selected_)];
  TPoint d = Delta;
  if (ref.Line < d.Y)
    d.Y = ref.Line;
  else if (ref.Line >= d.Y + Size.Y)
    d.Y = ref.Line - Size.Y + 1;
  if (ref.Column < d.X)
    d.X = ref.Column;
  else if (ref.Column + ref.Length > d.X + Size.X)
    d.X = std::min(ref.Column, ref.Column + ref.Length - Size.X);
  if (!(d == Delta)) ScrollTo(d.X, d.Y);
  // The highlight has moved even if nothing scrolled.
  DrawView();
}

void THelpViewer::FollowSelected() {
  if (selected_ < 0 || selected_ >= int(refs_.size())) return;
  // Target is passed by value, so it outlives the clearing of refs_ in SwitchToTopic.
  SwitchToTopic(refs_[size_t(selected_)].Target);
}

int THelpViewer::RefAt(TPoint local) const {
  int line = local.Y + Delta.Y;
  int column = local.X + Delta.X;
  for (size_t i = 0; i < refs_.size(); ++i) {
    const THelpCrossRef& ref = refs_[i];
    // The end column is exclusive, so the character right after a link does not belong to it.
    if (ref.Line == line && column >= ref.Column && column < ref.Column + ref.Length) return int(i);
  }
  return -1;
}

void THelpViewer::Draw() {
  uint8_t normal = MapColor(1);
  uint8_t keyword = MapColor(2);
  uint8_t selected = MapColor(3);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b(Size.X);
    const int index = Delta.Y + y;
    DrawVisibleLine(b, lines_, index, Delta.X, Size.X, normal);
    if (index < int(lines_.size())) {
      for (size_t i = 0; i < refs_.size(); ++i) {
        const THelpCrossRef& ref = refs_[i];
        if (ref.Line != index) continue;
        uint8_t color = int(i) == selected_ ? selected : keyword;
        for (int c = ref.Column; c < ref.Column + ref.Length; ++c) {
          int x = c - Delta.X;
          // A link may be partly scrolled out; only its visible columns are recoloured, over text
          // already in the buffer.
          if (x >= 0 && x < Size.X) b.PutAttribute(x, color);
        }
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void THelpViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      switch (event.KeyDown.KeyCode) {
        case kbTab:
          SelectCrossRef(selected_ + 1);
          break;
        case kbShiftTab:
          SelectCrossRef(selected_ - 1);
          break;
        case kbEnter:
          FollowSelected();
          break;
        default:
          // A key that does not scroll is left uncleared, which is how Esc gets back to the
          // window's handler.
          if (!ScrollByKey(*this, event.KeyDown)) return;
      }
      ClearEvent(event);
      break;
    case evMouseDown: {
      int ref = RefAt(MakeLocal(event.Mouse.Where));
      if (ref >= 0) {
        // Selecting comes first because FollowSelected acts on selected_.
        SelectCrossRef(ref);
        if (event.Mouse.EventFlags & meDoubleClick) FollowSelected();
      }
      ClearEvent(event);
      break;
    }
  }
}

// --- the file ---

THelpFile ReadHelpFile(const std::string& path) {
  int error = 0;
  const int fd = OpenRegularFile(path, error);
  std::FILE* f = fd >= 0 ? fdopen(fd, "rb") : nullptr;
  if (f == nullptr) {
    // If fdopen fails the descriptor is still ours to close; once it succeeds, fclose closes both.
    if (fd >= 0) close(fd);
    return THelpFile();
  }
  // One byte more than the format allows, so that a longer file is seen to be longer.
  std::vector<uint8_t> bytes(THelpFile::kMaxFileSize + 1);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return THelpFile();
  bytes.resize(got);
  return THelpFile(bytes);
}

// --- the window ---

THelpWindow::THelpWindow(THelpFile* helpFile, uint16_t context)
    : TWindow(HelpBounds(), "Help", wnNoNumber), file_(helpFile) {
  Options |= ofCentered;
  Flags = wfMove | wfClose;
  GrowMode = 0;
  // The viewer needs a file to refer to, so a null argument is replaced by an empty one.
  if (!file_) file_ = std::make_unique<THelpFile>();
  TRect r = GetExtent();
  r.Grow(-1, -1);
  Viewer = new THelpViewer(r, StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                           StandardScrollBar(sbVertical | sbHandleKeyboard), *file_, context);
  Insert(Viewer);
}

// Members are destroyed before the base class destructors run, so without this loop file_ would be
// gone while the viewer, deleted by TGroup, still referred to it.
THelpWindow::~THelpWindow() {
  // The subviews (the viewer refers to the file) go before the file.
  while (!Subviews().empty()) Delete(Last());
  Viewer = nullptr;
}

const TPalette* THelpWindow::GetPalette() const { return &HelpWindowPalette(); }

void THelpWindow::HandleEvent(TEvent& event) {
  // The subviews see the event first; Esc or cmCancel closes the window only if none of them used
  // it.
  TWindow::HandleEvent(event);
  bool close = (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) ||
               (event.What == evCommand && event.Message.Command == cmCancel);
  if (!close) return;
  ClearEvent(event);
  // A modal window just ends its loop and leaves deletion to the caller of ExecView. The event is
  // cleared beforehand, so nothing here touches the window after Close.
  if (State & sfModal)
    EndModal(cmCancel);
  else
    Close();
}
