// What the summary of a batch shows of one task: the student's group and surname as typed, and
// the program's key results by name, taken from the very solution that wrote the report.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/arrays.h"

struct TKeyValue {
  std::string Name;  // as the report names the quantity: "VA", "X1(2)", "VCR", "B(3)"
  double Value = 0;
  int Decimals = 4;  // the digits after the point the report prints it with

  // The value as the report prints it, without the leading blanks.
  std::string Text() const;
};

// An input array of the task as the student typed or derived it, for the teacher's comparison
// with an answer key and between students: a matrix by rows, or a vector (one row), or a single
// value (1 x 1).
struct TTaskArray {
  std::string Name;  // as the instructions name it: "[L]", "[A]", "F", "L"
  int Rows = 0;
  int Cols = 0;
  std::vector<double> Values;  // row by row
};

struct TKeyResults {
  // The data file was read: Group and Surname hold its header.
  bool Loaded = false;
  std::string Group;    // UTF-8
  std::string Surname;  // UTF-8
  // Filled only when the report was written.
  std::vector<TKeyValue> Values;
  // What the report says where a key result would stand (no solution was found), if anything.
  std::string Note;
  // The task's input arrays, filled once the file is loaded.
  std::vector<TTaskArray> Inputs;

  void SetStudent(std::string group, std::string surname);
  void Add(std::string name, double value, int decimals);
  // The array's elements as they stand (none for an absent array).
  void AddInput(std::string name, const TArrayHandle& array);
  void AddInputs(std::initializer_list<std::pair<const char*, const TArrayHandle*>> arrays);
  // The unknowns of every variant from the first columns of a count x variants array, named as
  // the reports name them: "X1(2)" for X1 in variant 2.
  void AddUnknowns(const char* letter, const TArrayHandle& array, int count, int variants,
                   int decimals);
  void AddInput(std::string name, std::vector<double> values);
};
