// Golden files of the force-method tests: the golden tasks, their folder, files and reports.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "golden_reports.h"
#include "test_files.h"

namespace forces_test {

// The golden tasks: tests/data/forces/<name>.dat and its report <name>.txt, with what each says.
const std::vector<test_support::TGoldenReport>& GoldenReports();
// Their names.
std::vector<std::string> GoldenTasks();
std::filesystem::path GoldenDir();
using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

}  // namespace forces_test
