// The input checks of the arch program, headless: the dialogs call them and show what they
// return. The data-file loader takes a file's values as stored, without these ranges, and
// shares only the conversion of the value slots.
#pragma once
#include <string>
#include <vector>

#include "arch/arch_task.h"
#include "common/check_result.h"

// Failures show their message with options 0x0401; some failures of the load tables show no
// message.

// Geometry dialog, fields numbered in tab order 1..12. Sets IND, L, FC and DX as far as the
// checks get; the first failing check ends them.
TCheckResult CheckArchGeometry(const TArchGeometryRecord& geometry, TArchValues& values);

// The value fields the load-count dialog shows for these options, in order; field k of the list
// (from 1) uses value slot k and has the error field number 4 + k.
std::vector<TArchValueField> ShownValueFields(const TArchGeometryRecord& geometry);

// Before each display of the load-count dialog: the count texts from the counts, each shown
// value field from its value with 2 decimals in 5 characters, or in a form that fits the slot
// and keeps the value where 2 decimals would change it. Other slots keep their bytes.
void PrepareLoadCountRecord(const TArchGeometryRecord& geometry, const TArchValues& values,
                            TArchLoadRecord& loads);

// Load-count dialog (after cmOK), with the geometry values already checked. Every check runs
// and stores its value; the first failure is the one returned. Sets the counts, LastLoadKind,
// YB, YD, YK, XC and W.
TCheckResult CheckArchLoadCounts(const TArchGeometryRecord& geometry, const TArchLoadRecord& loads,
                                 TArchValues& values);

// "Вернуться" in the load-count dialog: the record taken without checks; a count that is not an
// integer becomes 1, the value slots are converted as after loading a data file.
void ConvertLoadCountsUnchecked(const TArchGeometryRecord& geometry, const TArchLoadRecord& loads,
                                TArchValues& values);

// The value slots after loading a data file: YB, YD, YK, XC and W from the slots the options
// use (0 for a slot that holds no number); W from the next slot whenever the support's axis is
// not vertical, tie or no tie.
void ConvertValueSlots(const TArchGeometryRecord& geometry, const TArchLoadRecord& loads,
                       TArchValues& values);

// Load tables: pages of 12 loads, 2 fields a row for concentrated kinds, 3 for distributed ones.
inline constexpr int kLoadsPerPage = 12;
inline constexpr int kLoadTableFieldLength = 10;  // characters of a table's input line
struct TLoadTablePage {
  int Kind = kForces;
  int FirstLoad = 1;  // number of the page's first load
  int Rows = 0;       // loads on the page
};
int LoadTableColumns(int kind);
int LoadTablePageCount(int count);
TLoadTablePage LoadTablePageOf(int kind, int count, int page);  // page from 0
// The page's fields row by row: each value with 3 decimals in 8 characters, or in a form that
// fits the input line and keeps the value where 3 decimals would change it. The kind's lists
// must hold the page's loads (TArchTask::EnsureLoadCount).
std::vector<std::string> LoadTablePageTexts(const TArchTask& task, const TLoadTablePage& page);
// The page check after "Продолжить"/"Сохранить": field by field in tab order. A field that is
// not a number, a zero value or intensity fail without a message; an end not greater than its
// start fails with its message. Field is the failing field's index on the page (from 1).
// values receives the fields read.
TCheckResult CheckLoadTablePage(const TLoadTablePage& page, const std::vector<std::string>& texts,
                                std::vector<Real>& values);
// "Вернуться" on a page: no checks, a field that is not a number becomes 0.
std::vector<Real> LoadTablePageUnchecked(const TLoadTablePage& page,
                                         const std::vector<std::string>& texts);
void StoreLoadTablePage(TArchTask& task, const TLoadTablePage& page,
                        const std::vector<Real>& values);
