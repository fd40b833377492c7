// The screen and input backend behind the framework: a real terminal (TNcursesTerminal), the
// web page (TBrowserTerminal, in the WebAssembly build) or the virtual screen of the tests
// (TVirtualTerminal).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/event.h"
#include "framework/geometry.h"

struct TScreenCell {
  char32_t Ch = U' ';
  uint8_t Attr = 0x07;
  friend bool operator==(const TScreenCell& a, const TScreenCell& b) {
    return a.Ch == b.Ch && a.Attr == b.Attr;
  }
};

// A grid of cells, row by row.
class TScreenBuffer {
 public:
  TScreenBuffer() = default;
  TScreenBuffer(int width, int height) { Resize(width, height); }
  void Resize(int width, int height);
  void Fill(TScreenCell cell);
  int Width() const { return width_; }
  int Height() const { return height_; }
  TScreenCell& At(int x, int y) { return cells_[size_t(y) * size_t(width_) + size_t(x)]; }
  const TScreenCell& At(int x, int y) const {
    return cells_[size_t(y) * size_t(width_) + size_t(x)];
  }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const std::vector<TScreenCell>& Cells() const { return cells_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TScreenCell> cells_;
};

enum class TCursorShape { Hidden, Normal, Block };

// What a wait for input brought.
enum class TInputResult {
  Timeout,  // nothing within the time
  Event,    // a keyboard or mouse event
  Resized,  // the screen changed size (or must be drawn again whole): ask Size() and redraw
};

class TTerminal {
 public:
  virtual ~TTerminal() = default;
  virtual TPoint Size() const = 0;
  // apColor, apBlackWhite or apMonochrome (palette.h): what the terminal can show.
  virtual int ColorMode() const = 0;
  // Whether the terminal shows characters beyond the box-drawing set (the braille patterns of
  // the diagrams); false: plain ASCII drawings.
  virtual bool ShowsBraille() const { return true; }
  // Brings the screen to the buffer's contents; only what changed since the last call goes out.
  virtual void Write(const TScreenBuffer& screen) = 0;
  virtual void SetCursor(TPoint where, TCursorShape shape) = 0;
  // Waits for input at most timeoutMs milliseconds (negative: without limit). Mouse positions
  // are screen cells; key events carry KeyCode, CharCode and ControlKeyState.
  virtual TInputResult Read(TEvent& event, int timeoutMs) = 0;
  // A monotonic clock in milliseconds (double clicks, auto-repeat, timers).
  virtual uint64_t NowMs() = 0;
  // Gives the terminal back for a while (an external program) and takes it again.
  virtual void Suspend() {}
  virtual void Resume() {}
};

// The platform's own screen: the controlling terminal through ncursesw, or the web page in the
// WebAssembly build. Throws std::runtime_error when it cannot be taken over.
std::unique_ptr<TTerminal> OpenDefaultTerminal();
