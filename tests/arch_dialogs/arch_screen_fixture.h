// The arch program's dialogs on the virtual screen: the screen fixture of every dialog test with
// a fresh arch task, and the arch golden files.
#pragma once
#include <filesystem>

#include "arch/arch_task.h"
#include "screen_fixture.h"
#include "test_files.h"

namespace arch_dialogs_test {

using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

inline std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "arch";
}

struct TArchScreen : test_support::TScreen {
  using TStep = test_support::TScreen::TStep;
  TArchScreen() { ArchTask() = TArchTask(); }
  ~TArchScreen() override { ArchTask() = TArchTask(); }
  bool collectionsExist = false;
};

inline void PickItem(TVirtualTerminal& t, int index) { test_support::TScreen::PickItem(t, index); }

}  // namespace arch_dialogs_test
