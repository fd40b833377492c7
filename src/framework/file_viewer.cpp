#include "framework/file_viewer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/cp866.h"
#include "base/regular_file.h"
#include "base/system_reason.h"
#include "framework/framework_commands.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "framework/views_scrolling.h"

namespace {

constexpr int kTabWidth = 8;
// CP866: "(дальше файл не показан: он слишком велик)".
const std::string kCutNote = Utf8ToCp866("(дальше файл не показан: он слишком велик)");

// One line of the file as it is shown: CP866 decoded, tabs expanded to the next multiple of
// eight, other control characters shown as blanks.
std::u32string DecodeLine(const std::string& raw) {
  std::u32string line;
  line.reserve(raw.size());
  for (char ch : raw) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte == '\t') {
      line.append(size_t(kTabWidth - int(line.size()) % kTabWidth), U' ');
    } else {
      line += byte < 0x20 ? U' ' : FromCp866(byte);
    }
  }
  return line;
}

}  // namespace

TFileViewer::TFileViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         const std::string& fileName)
    : TScroller(bounds, hScrollBar, vScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  ReadFile(fileName);
}

void TFileViewer::ReadFile(const std::string& fileName) {
  FileName = fileName;
  lines_.clear();
  IsValid = false;
  // A FIFO or a device is refused: it could keep the screen waiting, or give text without end.
  int error = 0;
  const int fd = OpenRegularFile(fileName, error);
  std::unique_ptr<FILE, int (*)(FILE*)> file(fd >= 0 ? fdopen(fd, "rb") : nullptr, std::fclose);
  if (!file) {
    if (fd >= 0) close(fd);
    MessageBox(
        "Cannot open file " + fileName + ".\r(" + SystemReason(error != 0 ? error : EIO) + ")",
        nullptr, mfError | mfOKButton);
    SetLimit(0, 0);
    return;
  }
  IsValid = true;
  int width = 0;
  std::string raw;
  bool inLine = false;  // a line has begun (so an unterminated last line counts)
  auto endLine = [&] {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    lines_.push_back(DecodeLine(raw));
    width = std::max(width, int(lines_.back().size()));
    raw.clear();
    inLine = false;
  };
  auto lowMemory = [] { return TProgram::Application && TProgram::Application->LowMemory(); };
  bool stop = lowMemory();
  // The characters after kMaxLineLength (and a CR that ends the kept part) are skipped; the
  // CR of a line end is kept one character further so that it can be taken off. Reading stops
  // after kMaxFileBytes, with a last line that says so.
  int ch;
  long read = 0;
  while (!stop && (ch = std::getc(file.get())) != EOF) {
    if (ch == 0x1A) break;  // the end-of-file mark of DOS text files
    if (++read > kMaxFileBytes) {
      if (inLine) endLine();
      raw = kCutNote;
      inLine = true;
      break;
    }
    if (ch == '\n') {
      endLine();
      stop = lowMemory();
      continue;
    }
    inLine = true;
    if (int(raw.size()) < kMaxLineLength || (int(raw.size()) == kMaxLineLength && ch == '\r'))
      raw += char(ch);
  }
  if (inLine) endLine();
  SetLimit(width, int(lines_.size()));
}

std::string TFileViewer::Line(int index) const {
  if (index < 0 || index >= int(lines_.size())) return {};
  return U32ToUtf8(lines_[size_t(index)]);
}

void TFileViewer::Draw() {
  uint8_t color = MapColor(1);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b(Size.X);
    DrawVisibleLine(b, lines_, Delta.Y + y, Delta.X, Size.X, color);
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TFileViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  if (event.What == evKeyDown && ScrollByKey(*this, event.KeyDown)) ClearEvent(event);
}

bool TFileViewer::Valid(uint16_t command) { return command != cmValid || IsValid; }
