// The sections of the displacement-method report, each written when the solution has reached
// the point where its arrays hold what it shows. The input echo comes first (on the screen
// only); the results part starts at the line "..".
#pragma once
#include "common/report_writer.h"
#include "displacements/displacements_task.h"

// The input echo: counts, L, C, BN, types, [a], [So] or the typed K(j), [SF], [C], [Fu].
void WriteInputEcho(TReportWriter& out, const TDisplacementTask& task);
// The header of the results part, with the banner.
void WriteResultsHeader(TReportWriter& out, const TDisplacementTask& task);
// [R] before the solution changes it, and the warning box when [R] comes from typed data.
void WriteExternalStiffness(TReportWriter& out, const TDisplacementTask& task);
// [RF] from the work copy, before the solution.
void WriteFreeTerms(TReportWriter& out, const TDisplacementTask& task);
void WriteUnknowns(TReportWriter& out, const TDisplacementTask& task);
void WriteEndForces(TReportWriter& out, const TDisplacementTask& task);
// The typed [CS] echoed for checking.
void WriteCombinationEcho(TReportWriter& out, const TDisplacementTask& task);
void WriteForcesByCombinations(TReportWriter& out, const TDisplacementTask& task);
void WriteDesignForces(TReportWriter& out, const TDisplacementTask& task);
