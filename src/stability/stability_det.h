// The determinant of the reaction matrix as a mantissa and a power of two. The product of the
// pivots of a frame with many unknowns leaves the range of a Real long before the frame leaves
// the array limits; kept this way it never overflows nor underflows, and while it stays in range
// it holds exactly the Real the product would have been.
#pragma once
#include <string>

#include "common/real.h"

struct TDet {
  // value = Mantissa * 2^Exponent, 0.5 <= abs(Mantissa) < 1, or Mantissa = 0 for zero.
  double Mantissa = 0.0;
  int Exponent = 0;

  static TDet Of(double x);
  // The product with factor, its mantissa rounded to the 40 bits of a Real as every kept product
  // of the pivots is.
  void Multiply(double factor);
  bool IsZero() const { return Mantissa == 0; }
  bool Negative() const { return Mantissa < 0; }
  // The value as a double: infinite or zero where a double cannot hold it.
  double Value() const;
};

// Both nonzero and of opposite signs.
bool OppositeSigns(const TDet& a, const TDet& b);
// abs(a) < ratio*abs(b), for a positive ratio.
bool SmallerThan(const TDet& a, double ratio, const TDet& b);
// abs(a) < bound.
bool AbsBelow(const TDet& a, double bound);
// a/b, for a nonzero b (infinite or zero where a double cannot hold it).
double Ratio(const TDet& a, const TDet& b);
// a/(b - a) for b != a: the step ratio of the straight line through two values of det.
double LineZeroRatio(const TDet& a, const TDet& b);

// det as its column of the table of det R(V) shows it: w:d where that fits in width characters,
// otherwise [blank or minus]d.dddE+dd with as many decimals as fit.
std::string DetText(const TDet& det, int width, int decimals);
