/*
 * Shows the time and the free memory from stored text. Each Update compares a fresh reading with
 * the last one shown and rebuilds the text and calls DrawView only when something differs; Draw
 * paints the stored text and takes no reading. The memory figure comes through a one-second cache
 * shared by the whole process and is fitted to the view's width by FormatMemory.
 */
#include "framework/gadgets.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>

TClockView::TClockView(const TRect& bounds)
    : TView(bounds), Now([] { return std::time(nullptr); }) {
  text_ = std::string(size_t(Size.X > 0 ? Size.X : 0), ' ');
}

const TPalette* TClockView::GetPalette() const {
  // the menu bar's normal text
  static const TPalette palette = "\x02";
  return &palette;
}

void TClockView::Update() {
  std::time_t now = Now ? Now() : std::time(nullptr);
  // Further calls within the same second stop here, before any formatting or redraw.
  if (now == shown_) return;
  shown_ = now;
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", local.tm_hour, local.tm_min,
                local.tm_sec);
  text_ = buffer;
  DrawView();
}

void TClockView::Draw() {
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', MapColor(1), Size.X);
  b.MoveStr(0, text_, MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

THeapView::THeapView(const TRect& bounds) : TView(bounds), FreeBytes(FreeMemoryBytes) {
  text_ = std::string(size_t(Size.X > 0 ? Size.X : 0), ' ');
}

const TPalette* THeapView::GetPalette() const {
  // the status line's normal text
  static const TPalette palette = "\x02";
  return &palette;
}

void THeapView::Update() {
  uint64_t bytes = FreeBytes ? FreeBytes() : FreeMemoryBytes();
  // The width is compared too, so a resized view gets its text formatted anew; measured_ lets the
  // first figure through even if it equals the initial shown_.
  if (measured_ && bytes == shown_ && int(text_.size()) == Size.X) return;
  measured_ = true;
  shown_ = bytes;
  text_ = FormatMemory(bytes, Size.X);
  DrawView();
}

void THeapView::Draw() {
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', MapColor(1), Size.X);
  b.MoveStr(0, text_, MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

namespace {

uint64_t MeasureFreeMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  uint64_t value = 0;
  std::string unit;
  while (meminfo >> key >> value) {
    // Takes the rest of the line, so entries with and without a unit both leave the stream at the
    // next key.
    std::getline(meminfo, unit);
    if (key == "MemAvailable:") return value * 1024;  // the kernel counts in kB
  }
  long pages = sysconf(_SC_AVPHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return 0;
  return uint64_t(pages) * uint64_t(pageSize);
}

}  // namespace

uint64_t FreeMemoryBytes() {
  using Clock = std::chrono::steady_clock;
  static std::mutex guard;
  static Clock::time_point measuredAt;
  static uint64_t bytes = 0;
  static bool measured = false;
  std::lock_guard<std::mutex> lock(guard);
  Clock::time_point now = Clock::now();
  // The flag forces the first reading, since measuredAt starts at the clock's epoch, which may be
  // less than a second ago.
  if (!measured || now - measuredAt >= std::chrono::seconds(1)) {
    bytes = MeasureFreeMemory();
    measuredAt = now;
    measured = true;
  }
  return bytes;
}

std::string FormatMemory(uint64_t bytes, int width) {
  if (width <= 0) return {};
  static const char kUnits[] = "KMGTPE";
  std::string text = std::to_string(bytes);
  uint64_t value = bytes;
  // Each step divides by 1024 and rounds down: 1234567890 at width 9 is one digit too long, so it
  // becomes 1205632K, then gets one leading space.
  for (int unit = 0; int(text.size()) > width && unit < 6; ++unit) {
    value /= 1024;
    text = std::to_string(value) + kUnits[unit];
  }
  if (int(text.size()) > width) text = text.substr(text.size() - size_t(width));
  return std::string(size_t(width) - text.size(), ' ') + text;
}
