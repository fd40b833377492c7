// The arch program as the entries and `compute` see it: the steps the two entries are made of,
// the computation with its report, and the registration with `compute`.
#pragma once
#include <cstdint>
#include <string>

#include "arch/arch_task.h"
#include "common/diagram.h"
#include "common/key_results.h"
#include "common/registry.h"

// The correction question of the old-data entry (one centred line, no leading line break),
// asked with options 0x0301; editing runs on every answer but cmNo, Escape included. Without
// editing the report is produced at once from the loaded data (no backup, no save).
extern const char* const kArchCorrectionQuestion;
inline constexpr uint16_t kArchQuestionOptions = 0x0301;

// The start of the new-data input: the counts 1, YD, YK, XC, YB and W zero. (The geometry
// dialog clears its own record in new-data mode: TArchGeometryRecord::Clear.)
void ResetArchInput(TArchTask& task = ArchTask());

// Computes the task and writes its report; returns the written flag. A task the statics refuse,
// an overflow of the arithmetic, and a results file that cannot be created or written each show
// their message and give false; nothing else is shown. diagrams, when given, receives the
// diagrams of M, Q and N of the same solution (empty when no report was written).
bool ComputeArchReport(const std::string& resultPath, TArchTask& task = ArchTask(),
                       TDiagramSet* diagrams = nullptr);

// `compute`: reads the data file (never renames or rewrites it), computes and writes the report.
bool ComputeArchFile(const std::string& dataPath, const std::string& reportPath);
// The same, and results gets the student and, once the report is written, the support reactions
// as the report prints them: VA, VB and the thrust H, or with a tie VA, HA, RB and the tie force
// NZ. diagrams, when given, receives the diagrams of the solution that wrote the report.
bool ComputeArchFile(const std::string& dataPath, const std::string& reportPath,
                     TKeyResults& results, TDiagramSet* diagrams = nullptr);

// The diagrams of the last computation of the task, empty when it wrote no report.
TDiagramSet LastArchDiagrams(const TArchTask& task = ArchTask());

// The arch program as `compute` and the batch find it: signature, key, title and computation.
extern const TProgramDescriptor kArchProgram;
