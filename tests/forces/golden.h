// Golden files of the force-method tests: paths, byte reading, and a comparison of CP866
// reports that explains a difference as a readable UTF-8 diff.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"

namespace forces_test {

// The golden task names: tests/data/forces/<name>.dat and its report <name>.txt.
const std::vector<std::string>& GoldenTasks();
std::filesystem::path GoldenDir();
using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

}  // namespace forces_test
