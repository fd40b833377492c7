// The plain-double side of the program benchmarks: what a straightforward program would do with
// the same data file and the same matrices. It reads the file in one go, takes the arrays out
// of their stream form at offsets found once beforehand, multiplies and solves on
// std::vector<double>, and prints the same matrices to a text file with printf. Beside a
// program's own run it shows what the task costs without the checked arrays, the Real
// rounding, the fixed-point number text and the CP866 report writer.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/arrays.h"
#include "common/real.h"
#include "common/stream.h"

namespace plain {

// A dense matrix, row after row, indexed from 1 as the programs index theirs.
struct TMatrix {
  int Rows = 0;
  int Cols = 0;
  std::vector<double> Values;

  TMatrix() = default;
  TMatrix(int rows, int cols) : Rows(rows), Cols(cols), Values(static_cast<size_t>(rows) * cols) {}
  double& operator()(int i, int j) { return Values[static_cast<size_t>(i - 1) * Cols + (j - 1)]; }
  double operator()(int i, int j) const {
    return Values[static_cast<size_t>(i - 1) * Cols + (j - 1)];
  }
};

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
    std::fclose(f);
  }
  return bytes;
}

// Where the stream form of an array lies in a data file (found once, outside the timing).
inline size_t FindArray(const std::vector<uint8_t>& file, const TArrayHandle& handle) {
  TMemoryStream image;
  PutArray(image, handle);
  const auto at = std::search(file.begin(), file.end(), image.Data().begin(), image.Data().end());
  return static_cast<size_t>(at - file.begin());
}

// The array at offset in its stream form: the dimensions from items 0 and 1, then the elements.
inline TMatrix DecodeArray(const std::vector<uint8_t>& file, size_t offset) {
  size_t pos = offset + 8;  // type number, Count, Limit, Delta
  auto item = [&]() {
    const uint16_t type = static_cast<uint16_t>(file[pos] | (file[pos + 1] << 8));
    double value;
    if (type == kRealItemType) {
      value = RealFromBytes(&file[pos + 2]);
      pos += 8;
    } else {
      value = static_cast<int16_t>(file[pos + 2] | (file[pos + 3] << 8));
      pos += 4;
    }
    return value;
  };
  const int rows = static_cast<int>(std::lround(item()));
  const int cols = static_cast<int>(std::lround(item()));
  TMatrix m(rows, cols);
  for (double& v : m.Values) v = item();
  return m;
}

// a (n x n) x + b = 0, with nrhs columns in b replaced by x: elimination without exchanges.
inline void Solve(TMatrix& a, TMatrix& b, int n, int nrhs) {
  for (int k = 1; k < n; ++k) {
    const double r = 1.0 / a(k, k);
    for (int i = k + 1; i <= n; ++i) {
      const double f = a(i, k) * r;
      for (int j = k + 1; j <= n; ++j) a(i, j) -= f * a(k, j);
      for (int v = 1; v <= nrhs; ++v) b(i, v) -= f * b(k, v);
    }
  }
  for (int v = 1; v <= nrhs; ++v) {
    for (int i = n; i >= 1; --i) {
      double s = b(i, v);
      for (int j = i + 1; j <= n; ++j) s += a(i, j) * b(j, v);
      b(i, v) = -s / a(i, i);
    }
  }
}

// The determinant of the leading n x n block by LU without exchanges, on a copy.
inline double Determinant(TMatrix a, int n) {
  double det = 1.0;
  for (int k = 1; k <= n; ++k) {
    const double p = a(k, k);
    det *= p;
    if (p == 0) return 0.0;
    for (int i = k + 1; i <= n; ++i) {
      const double f = a(i, k) / p;
      for (int j = k + 1; j <= n; ++j) a(i, j) -= f * a(k, j);
    }
  }
  return det;
}

// A text report: lines ended by CR LF, numbers in fixed point.
class TReport {
 public:
  explicit TReport(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
  ~TReport() {
    if (file_) std::fclose(file_);
  }
  TReport(const TReport&) = delete;
  TReport& operator=(const TReport&) = delete;
  bool Ok() const { return file_ != nullptr; }
  void Line(const char* text) { std::fprintf(file_, "%s\r\n", text); }
  // The leading rows x cols block, ten numbers a line.
  void Matrix(const char* title, const TMatrix& m, int rows, int cols) {
    Line(title);
    for (int i = 1; i <= rows; ++i) {
      for (int j = 1; j <= cols; ++j) {
        std::fprintf(file_, "%11.4f", m(i, j));
        if (j % 10 == 0 || j == cols) std::fputs("\r\n", file_);
      }
    }
  }
  void Matrix(const char* title, const TMatrix& m) { Matrix(title, m, m.Rows, m.Cols); }

 private:
  FILE* file_;
};

}  // namespace plain
