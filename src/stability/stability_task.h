// The stability task: its header record, the counts derived from it, the five input arrays and
// the work arrays of the solution. The input dialogs fill it, the data file saves and loads it,
// the solution and the report read it.
#pragma once
#include <string>

#include "common/arrays.h"
#include "common/record_image.h"

// Element types: the end conditions of a bar, which fix its rows in [A] and its stiffness.
enum TStabilityElementType : int {
  kClampedClamped = 1,  // rotation of the first end, relative transverse displacement, rotation
                        // of the second end
  kClampedHinged = 2,   // rotation of the clamped end, relative transverse displacement
  kClampedFree = 3,     // rotation of the clamped end
  kHingedHinged = 4,    // relative transverse displacement
  kSingleRigidity = 5,  // one component whose reaction is C(j) whatever the axial force
};

// The number of rows of [A] an element of this type contributes (a type outside 1..2 counts 1).
int EndDisplacementRows(int type);

// The task header: four length-prefixed strings, kept byte for byte as the data file holds them
// (30 bytes), so that the bytes after each string's length survive a load-save round trip.
class TStabilityHeader {
 public:
  static constexpr size_t kSize = 30;
  static constexpr size_t kGroupCapacity = 5;
  static constexpr size_t kSurnameCapacity = 15;
  static constexpr size_t kCountCapacity = 3;

  TStabilityHeader() : image_(kSize) {}

  std::string Group() const { return image_.GetString(kGroupOffset, kGroupCapacity); }
  std::string Surname() const { return image_.GetString(kSurnameOffset, kSurnameCapacity); }
  std::string UnknownsText() const { return image_.GetString(kUnknownsOffset, kCountCapacity); }
  std::string ElementsText() const { return image_.GetString(kElementsOffset, kCountCapacity); }
  // Each setter cuts the text at the field's capacity; false when a character has no CP866 form.
  bool SetGroup(const std::string& text) {
    return image_.SetString(kGroupOffset, kGroupCapacity, text);
  }
  bool SetSurname(const std::string& text) {
    return image_.SetString(kSurnameOffset, kSurnameCapacity, text);
  }
  bool SetUnknownsText(const std::string& text) {
    return image_.SetString(kUnknownsOffset, kCountCapacity, text);
  }
  bool SetElementsText(const std::string& text) {
    return image_.SetString(kElementsOffset, kCountCapacity, text);
  }
  // Empties the four texts (a new-data input).
  void Clear();

  TRecordImage& Image() { return image_; }
  const TRecordImage& Image() const { return image_; }

 private:
  static constexpr size_t kGroupOffset = 0;
  static constexpr size_t kSurnameOffset = 6;
  static constexpr size_t kUnknownsOffset = 22;
  static constexpr size_t kElementsOffset = 26;
  TRecordImage image_;
};

// The arrays of the solution, one set per run. Each is created (or brought to its size) by
// CreateStabilityResultArrays.
struct TStabilityWorkArrays {
  TArrayHandle ElementCoefficients;  // k(j), 1 x M
  TArrayHandle LeadCoefficients;     // nu(j) = k(j)/k(lead), 1 x M
  TArrayHandle ElementParameters;    // v(j) = V*nu(j) at the V last evaluated, 1 x M
  TArrayHandle BlockStiffness;       // the element stiffness rows, EndDisplacementCount x 3
  TArrayHandle Products;             // W = K*[A], EndDisplacementCount x nk
  TArrayHandle ReactionMatrix;       // R = [A]^T*K*[A], nk x nk
  TArrayHandle FactorL;              // unit lower triangle of the factorisation, nk x nk
  TArrayHandle FactorU;              // upper triangle, nk x nk
  TArrayHandle Minor;                // R without one row and column (leading block), nk x nk
  TArrayHandle InverseL;             // inverses of the minor's factors, nk x nk
  TArrayHandle InverseU;
  TArrayHandle MinorInverse;     // the minor's inverse, nk x nk
  TArrayHandle Eigenvector;      // B, nk x 1
  TArrayHandle Characteristics;  // vcr(j), mu(j), l0(j) in rows 1..3, 3 x M
};

struct TStabilityTask {
  TStabilityHeader Header;
  int Unknowns = 0;              // nk, parsed from the header
  int Elements = 0;              // M, parsed from the header
  int EndDisplacementCount = 0;  // rows of [A], from the element types

  TArrayHandle ElementTypes;           // integer, 1 x M
  TArrayHandle ForceCoefficients;      // n(j) = N(j)/F, positive for compression, 1 x M
  TArrayHandle RelativeRigidities;     // C(j) = i(j)/i0, 1 x M
  TArrayHandle ElementLengths;         // L(j), 1 x M
  TArrayHandle EndDisplacementMatrix;  // [A], EndDisplacementCount x nk

  TStabilityWorkArrays Work;
};

// Growth steps the arrays are created with (they are written to the data file).
inline constexpr int kElementTypesDelta = 10;
inline constexpr int kElementValuesDelta = 1;
inline constexpr int kEndDisplacementDelta = 10;

// EndDisplacementCount from the first M element types.
int CountEndDisplacements(const TStabilityTask& task);

// The steps of the input that provide the arrays, once nk and M are known. With createArrays
// (new data) each array is created afresh with zero values (one left by an earlier pass of the
// input is freed first, without a message); otherwise (correcting loaded data) an array too small
// for the counts is enlarged keeping each value at its row and column, and a larger one is kept
// whole (only its leading part is used). Both return false after the memory or size message of
// the arrays when an array could not be provided: the input is then abandoned.
//
// The element types, 1 x M, before they are entered.
bool PrepareElementTypes(TStabilityTask& task, bool createArrays);
// After the types: EndDisplacementCount, the coefficients, rigidities and lengths (1 x M), [A]
// (EndDisplacementCount x nk) and the work arrays.
bool PrepareElementArrays(TStabilityTask& task, bool createArrays);

// Brings every work array to the size the task's counts require (creating the absent ones).
// False after the memory or size message of the arrays when one could not be provided.
bool CreateStabilityResultArrays(TStabilityTask& task);

// Frees every present array of the task, the work arrays included.
void DisposeStabilityArrays(TStabilityTask& task);
