// The two gadgets of the application's corners: the time of day (TClockView) and the free
// memory (THeapView), each 9 columns by 1 row. The application's idle pass calls Update; a
// gadget asks for a redraw only when what it shows has changed.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "framework/view.h"

class TClockView : public TView {
 public:
  explicit TClockView(const TRect& bounds);
  // Where the time comes from (the wall clock; tests put their own).
  std::function<std::time_t()> Now;
  void Update();
  void Draw() override;
  const TPalette* GetPalette() const override;
  // The text shown: " hh:mm:ss" in local time.
  const std::string& Text() const { return text_; }

 private:
  std::time_t shown_ = -1;
  std::string text_;
};

class THeapView : public TView {
 public:
  explicit THeapView(const TRect& bounds);
  // Where the figure comes from: by default FreeMemoryBytes (tests put their own).
  std::function<uint64_t()> FreeBytes;
  void Update();
  void Draw() override;
  const TPalette* GetPalette() const override;
  const std::string& Text() const { return text_; }

 private:
  uint64_t shown_ = UINT64_MAX;
  bool measured_ = false;
  std::string text_;
};

// The memory the system can still give to programs without swapping, in bytes: MemAvailable of
// /proc/meminfo where the kernel reports it, otherwise the free physical pages. The figure is
// read at most once a second (the idle pass asks far more often).
uint64_t FreeMemoryBytes();

// A byte count as at most `width` characters, right-aligned: the bytes themselves while they
// fit, otherwise kilobytes, megabytes, ... with the letter K, M, G, T after the number.
std::string FormatMemory(uint64_t bytes, int width);
