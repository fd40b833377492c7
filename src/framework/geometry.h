// Character-cell geometry: points and rectangles. A rectangle holds its upper-left corner A
// (inclusive) and its lower-right corner B (exclusive), so (0, 0)-(10, 2) is 10 columns by 2 rows.
#pragma once
#include <algorithm>

struct TPoint {
  int X = 0;
  int Y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int x, int y) : X(x), Y(y) {}
  constexpr TPoint& operator+=(TPoint p) {
    X += p.X;
    Y += p.Y;
    return *this;
  }
  constexpr TPoint& operator-=(TPoint p) {
    X -= p.X;
    Y -= p.Y;
    return *this;
  }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr bool operator==(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }
};

struct TRect {
  TPoint A;
  TPoint B;
  constexpr TRect() = default;
  constexpr TRect(int ax, int ay, int bx, int by) : A(ax, ay), B(bx, by) {}
  constexpr TRect(TPoint a, TPoint b) : A(a), B(b) {}

  constexpr void Assign(int ax, int ay, int bx, int by) { *this = TRect(ax, ay, bx, by); }
  // Shifts both corners.
  constexpr TRect& Move(int dx, int dy) {
    A.X += dx;
    A.Y += dy;
    B.X += dx;
    B.Y += dy;
    return *this;
  }
  // Moves the left/top edges out by (dx, dy) and the right/bottom edges out by the same amount.
  constexpr TRect& Grow(int dx, int dy) {
    A.X -= dx;
    A.Y -= dy;
    B.X += dx;
    B.Y += dy;
    return *this;
  }
  // Intersection; an empty result is normalised to an empty rectangle at its corner.
  constexpr TRect& Intersect(const TRect& r) {
    A.X = std::max(A.X, r.A.X);
    A.Y = std::max(A.Y, r.A.Y);
    B.X = std::min(B.X, r.B.X);
    B.Y = std::min(B.Y, r.B.Y);
    if (B.X < A.X) B.X = A.X;
    if (B.Y < A.Y) B.Y = A.Y;
    return *this;
  }
  // The smallest rectangle holding both.
  constexpr TRect& Union(const TRect& r) {
    A.X = std::min(A.X, r.A.X);
    A.Y = std::min(A.Y, r.A.Y);
    B.X = std::max(B.X, r.B.X);
    B.Y = std::max(B.Y, r.B.Y);
    return *this;
  }
  constexpr bool Contains(TPoint p) const {
    return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y;
  }
  constexpr bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
  constexpr int Width() const { return B.X - A.X; }
  constexpr int Height() const { return B.Y - A.Y; }
  friend constexpr bool operator==(const TRect& a, const TRect& b) {
    return a.A == b.A && a.B == b.B;
  }
};
