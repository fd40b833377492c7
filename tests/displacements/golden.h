// Golden files and scratch folders of the displacement-method tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "golden_reports.h"
#include "test_files.h"

namespace displacement_test {

std::filesystem::path GoldenDir();
// The golden data files and the reports they compute to, with what each says.
const std::vector<test_support::TGoldenReport>& GoldenReports();
using test_support::ReadBytes;
using test_support::ReportLines;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::UpdatingGoldens;
using test_support::WriteBytes;

}  // namespace displacement_test
