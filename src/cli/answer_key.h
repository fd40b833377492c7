// The teacher's answer key: data files computed like any task, each student's key results
// compared with the key's within a tolerance, the first input array that differs named, and the
// files of a batch whose inputs (or whose key results) are another's.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "cli/batch.h"

struct TKeyTask {
  std::string Path;
  const TProgramDescriptor* Program = nullptr;
  TKeyResults Results;
};

class TAnswerKey {
 public:
  // KEY is a data file (every task of its program is compared with it) or a folder of them (a
  // student's file with the key of the same file name, in any case, else with the key whose group
  // and surname are the student's). Every key is computed into a scratch folder; what a key file
  // says goes to err after its name. False with error when no key could be computed.
  bool Load(const std::string& path, std::FILE* err, std::string& error);
  // The key of the row, or nullptr.
  const TKeyTask* For(const TBatchRow& row) const;

 private:
  bool single_ = false;
  std::vector<TKeyTask> keys_;
};

// Fills row.Check ("совпадает", "отличается: X1(2) 21.0000 ≠ 22.5000, ...") and row.InputDiff
// (the first input array element that differs from the key's: "[L] 5,2: -1.5 ≠ -2").
void CompareWithKey(TBatchRow& row, const TKeyTask* key, double tolerancePercent);

// Fills row.Copies of every row: the other files of the same program whose input arrays are all
// equal to its own, and those whose key results are all equal though their inputs differ.
void FindCopies(std::vector<TBatchRow>& rows);
