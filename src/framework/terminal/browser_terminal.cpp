/*
 * Connects the terminal interface to the page's StroymehPage object through small JavaScript
 * functions. Write sends the rows that differ from front_, the copy of what the page last
 * received. Read takes queued records one by one, translates them, and suspends the program when
 * the queue is empty and time remains.
 */
#include "framework/terminal/browser_terminal.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/palette.h"
#include "framework/terminal/browser_input.h"
#include "framework/view.h"

static_assert(sizeof(TScreenCell) == 8 && sizeof(char32_t) == 4,
              "the page reads a cell as its character (4 bytes) and its attribute (byte 4)");

// clang-format off
EM_JS(void, stroymeh_draw_row, (int y, const TScreenCell* cells, int width), {
  StroymehPage.drawRow(y, HEAPU32, HEAPU8, cells, width);
});
EM_JS(void, stroymeh_set_cursor, (int x, int y, int shape), {
  StroymehPage.setCursor(x, y, shape);
});
EM_JS(int, stroymeh_columns, (), { return StroymehPage.size()[0]; });
EM_JS(int, stroymeh_rows, (), { return StroymehPage.size()[1]; });
EM_ASYNC_JS(void, stroymeh_wait_input, (int timeoutMs), {
  await StroymehPage.waitInput(timeoutMs);
});
// The record is copied into memory from malloc, with one byte more for the terminating zero; the
// caller must free it. A null pointer means the queue is empty.
EM_JS(char*, stroymeh_take_input, (), {
  const record = StroymehPage.takeInput();
  if (record === null) return 0;
  const size = lengthBytesUTF8(record) + 1;
  const text = _malloc(size);
  stringToUTF8(record, text, size);
  return text;
});
EM_JS(void, stroymeh_idle, (int modal), { StroymehPage.idle(modal !== 0); });
EM_JS(void, stroymeh_ended, (), { StroymehPage.ended(); });
// clang-format on

TBrowserTerminal::TBrowserTerminal() : size_{stroymeh_columns(), stroymeh_rows()} {}

TBrowserTerminal::~TBrowserTerminal() { stroymeh_ended(); }

int TBrowserTerminal::ColorMode() const { return apColor; }

void TBrowserTerminal::Write(const TScreenBuffer& screen) {
  // After a size change front_ holds fresh cells the page has never been given, so comparing with
  // them could skip a row; every row is sent instead.
  const bool whole = front_.Width() != screen.Width() || front_.Height() != screen.Height();
  if (whole) front_ = TScreenBuffer(screen.Width(), screen.Height());
  const int width = screen.Width();
  for (int y = 0; y < screen.Height(); ++y) {
    const TScreenCell* row = &screen.At(0, y);
    TScreenCell* old = &front_.At(0, y);
    if (!whole && std::equal(row, row + width, old)) continue;
    std::copy(row, row + width, old);
    stroymeh_draw_row(y, row, width);
  }
}

void TBrowserTerminal::SetCursor(TPoint where, TCursorShape shape) {
  // cursorKnown_ lets the first call through, even if it asks for the very values the fields start
  // with.
  if (cursorKnown_ && where == cursor_ && shape == cursorShape_) return;
  cursorKnown_ = true;
  cursor_ = where;
  cursorShape_ = shape;
  stroymeh_set_cursor(where.X, where.Y, static_cast<int>(shape));
}

uint64_t TBrowserTerminal::NowMs() { return static_cast<uint64_t>(emscripten_get_now()); }

TInputResult TBrowserTerminal::Read(TEvent& event, int timeoutMs) {
  // A modal view runs (a dialog, a question): what is typed there is not saved yet.
  stroymeh_idle(TView::TheTopView != nullptr ? 1 : 0);
  // Taken once, before the loop, so records that yield no event do not prolong the wait.
  const uint64_t start = NowMs();
  for (;;) {
    while (char* record = stroymeh_take_input()) {
      const std::string text(record);
      // Freed right after the copy, so every return below is free of it.
      std::free(record);
      TPoint size;
      switch (TranslateBrowserInput(text, event, size)) {
        case TBrowserInput::Event:
          return TInputResult::Event;
        case TBrowserInput::Resized:
          // This break leaves the switch only; the next queued record is then read.
          if (size == size_) break;
          size_ = size;
          return TInputResult::Resized;
        case TBrowserInput::None:
          break;
      }
    }
    // A negative timeout waits without limit, passed on as -1. Otherwise only the rest is waited
    // for: of 100 ms with 30 gone, 70. A timeout of 0 still takes what is queued before it gives
    // up.
    int wait = -1;
    if (timeoutMs >= 0) {
      const uint64_t elapsed = NowMs() - start;
      if (elapsed >= uint64_t(timeoutMs)) return TInputResult::Timeout;
      wait = int(uint64_t(timeoutMs) - elapsed);
    }
    stroymeh_wait_input(wait);
  }
}

std::unique_ptr<TTerminal> OpenDefaultTerminal() { return std::make_unique<TBrowserTerminal>(); }
