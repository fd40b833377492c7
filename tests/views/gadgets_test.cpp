#include "framework/gadgets.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "views_fixture.h"

namespace {

// An application with the two gadgets in its corners, refreshed on every idle pass.
class TGadgetApp : public TApplication {
 public:
  explicit TGadgetApp(TTerminal* terminal) : TApplication(terminal) {
    TRect r = GetExtent();
    r.A.X = r.B.X - 9;
    r.B.Y = r.A.Y + 1;
    Clock = new TClockView(r);
    Insert(Clock);
    r = GetExtent();
    r.A.X = r.B.X - 9;
    r.A.Y = r.B.Y - 1;
    Heap = new THeapView(r);
    Insert(Heap);
  }
  void Idle() override {
    TApplication::Idle();
    Clock->Update();
    Heap->Update();
  }
  TClockView* Clock;
  THeapView* Heap;
};

std::string LocalTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, " %H:%M:%S", &local);
  return buffer;
}

class GadgetsTest : public TViewsTest {
 protected:
  GadgetsTest() {
    App.reset();
    App.reset(Gadgets = new TGadgetApp(&Term));
    Gadgets->Clock->Now = [this] { return Now; };
    Gadgets->Heap->FreeBytes = [this] { return Free; };
  }
  // Lets the loop go idle `passes` times; returns how often the screen was written.
  int Idle(int passes) {
    int before = Term.WriteCount();
    for (int i = 0; i < passes; ++i) Term.PushWait(10);
    Pump(false);
    return Term.WriteCount() - before;
  }
  std::string Clock() const { return Term.Text(71, 0, 9); }
  std::string Heap() const { return Term.Text(71, 24, 9); }
  TGadgetApp* Gadgets = nullptr;
  std::time_t Now = 1700000000;
  uint64_t Free = 123456;
};

TEST_F(GadgetsTest, TheyRedrawOnlyWhenWhatTheyShowChanges) {
  Idle(1);
  EXPECT_EQ(Clock(), LocalTime(Now));
  EXPECT_EQ(Heap(), "   123456");
  // Nothing changes: the screen is not written again.
  EXPECT_EQ(Idle(5), 0);
  // The next second: written once, with the new time.
  ++Now;
  EXPECT_EQ(Idle(5), 1);
  EXPECT_EQ(Clock(), LocalTime(Now));
  Free = 2'000'000'000;
  EXPECT_EQ(Idle(5), 1);
  EXPECT_EQ(Heap(), " 1953125K");
}

TEST(FormatMemoryTest, TheNumberFitsItsColumns) {
  struct TCase {
    uint64_t bytes;
    int width;
    const char* text;
  } cases[] = {
      {0, 9, "        0"},
      {999'999'999, 9, "999999999"},
      {1'000'000'000, 9, "  976562K"},
      {uint64_t(5) << 40, 9, " 5242880M"},
      {UINT64_MAX, 9, "16777215T"},
      {123456, 4, "120K"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FormatMemory(c.bytes, c.width), c.text) << c.bytes;
}

// The figure is the memory the kernel says is available, in bytes: within a factor of two of the
// test's own reading (memory comes and goes meanwhile), and never more than the machine has. A
// figure in kilobytes, or of another line of /proc/meminfo, falls outside.
TEST(FreeMemoryTest, IsTheAvailableMemoryInBytes) {
  const uint64_t pageSize = uint64_t(sysconf(_SC_PAGESIZE));
  const uint64_t physical = uint64_t(sysconf(_SC_PHYS_PAGES)) * pageSize;
  uint64_t expected = uint64_t(sysconf(_SC_AVPHYS_PAGES)) * pageSize;
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    unsigned long long kb = 0;
    if (std::sscanf(line.c_str(), "MemAvailable: %llu kB", &kb) == 1) expected = kb * 1024;
  }
  ASSERT_GT(expected, 0u);
  const uint64_t free = FreeMemoryBytes();
  EXPECT_GE(free, expected / 2);
  EXPECT_LE(free, expected * 2);
  EXPECT_LE(free, physical);
}

}  // namespace
