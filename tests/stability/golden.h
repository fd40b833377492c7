// Golden files of the stability tests: paths, bytes, temporary folders, and a comparison of CP866
// reports that explains a difference as a readable UTF-8 diff.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "golden_reports.h"
#include "test_files.h"

namespace stability_test {

// The golden tasks: tests/data/stability/<name>.dat and its report <name>.txt.
const std::vector<std::string>& GoldenNames();
// The golden data files and the reports they compute to, with what each says.
const std::vector<test_support::TGoldenReport>& GoldenReports();
std::filesystem::path GoldenDir();
using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::UpdatingGoldens;
using test_support::WriteBytes;

}  // namespace stability_test
