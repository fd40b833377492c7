// The statics of the three-hinged arch under vertical loads: axis, reactions, thrust or tie
// force, sections and the table of the bending moment, shear force and axial force.
#pragma once
#include <vector>

#include "arch/arch_task.h"

// The smallest distance FO from the key hinge to the line of the support hinges (or to the tie)
// that still gives a thrust, as a part of the rise: below it the hinge lies on that line, the
// arch is instantaneously changeable and the thrust Z = MC / FO means nothing.
inline constexpr double kArchMinFoPerRise = 0.0001;

// The number of sections on the step grid, trunc(L / (DX - 0.00001)) + 1, before it is checked
// against what the arrays hold.
double ArchGridSections(double L, double DX);

// Computes the task's values and loads. Throws TArchRefusal with the message to show when the
// task cannot be computed (the tie ends not on both sides of the key hinge, the boundary cases
// of the axis, a key hinge on the line of thrust), TComputationError when the arithmetic leaves
// the range of Real. Nothing is written in either case.
TArchSolution SolveArch(const TArchTask& task);

// The task's load lists as plain values, read once per solve: the section loop sums every load
// at every section. Each list holds the count of its kind.
struct TArchLoads {
  explicit TArchLoads(const TArchTask& task);
  const std::vector<Real>& operator[](TLoadList list) const { return Lists[list]; }
  std::vector<Real> Lists[kLoadListCount];
};

// The vertical loads left of X: SV their sum, SM their moment about X with the concentrated
// moments; one kind. A force exactly at X and a moment at X (or less than 0.00001 left of it)
// are not counted.
void ArchLoadSums(const TArchLoads& loads, int kind, double X, Real& SV, Real& SM);

// The rows of the section at (x, y) with slope phi of a computed task: the first with the loads
// just left of x; with secondRow, where a concentrated load or a raised tie's end stands, a
// second with those just right of it. The table is made of these rows; the diagrams take them
// between the sections as well.
void ArchSectionRows(const TArchTask& task, const TArchLoads& loads, const TArchSolution& solution,
                     double x, double y, double phi, bool secondRow, std::vector<TArchRow>& rows);

// Inserts the special abscissas into the ascending section list: points below 0.001 and points
// nearer than 0.001 to a section are skipped.
void InsertSectionPoints(std::vector<Real>& sections, const std::vector<Real>& points);
