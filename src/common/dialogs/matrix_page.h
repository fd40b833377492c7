// One page of a matrix entry form: the views it is made of, and its modal run. Every form builds
// its pages as a TMatrixPage and runs them here; the page's strings live in the form between
// the repetitions of a page, so that a refused page comes back as it was typed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/arrays.h"
#include "framework/geometry.h"

struct TMatrixPageText {
  TRect Bounds;
  std::string Text;
  bool IsLabel = false;  // a label (drawn from its second column) rather than a static text
};

struct TMatrixPageEntry {
  TRect Input;
  uint16_t HelpCtx = 0;
  // The number label linked to the input line; none when Number is empty.
  TRect NumberBounds;
  std::string Number;
  // What the entry stands for, shown on the page's hint line while it has the focus.
  std::string Hint;
};

struct TMatrixPageButton {
  TRect Bounds;
  std::string Title;
  uint16_t Command = 0;
  bool IsDefault = false;
  uint16_t HelpCtx = 0;
};

// Views are inserted in this order: the texts, the entries (each input line followed by its
// number label), the buttons, the hint line. The transfer record holds the entries in the same
// order.
struct TMatrixPage {
  TRect Bounds;
  std::string Title;
  std::vector<TMatrixPageText> Texts;
  std::vector<TMatrixPageEntry> Entries;
  std::vector<TMatrixPageButton> Buttons;
  TRect HintBounds;  // a row the layout leaves free
};

// Shows the page modally on the desktop with the strings in its input lines and the focus on
// entry `focus`, and returns the command that ended it. Unless that was cmCancel, the strings
// are taken back. A reason (why the focused entry was refused) stands on the hint line until the
// focus moves on.
uint16_t RunMatrixPage(const TMatrixPage& page, std::vector<std::string>& texts, int focus,
                       const std::string& reason = {});

// An element of the array by its linear position k (1 = the first element, item k + 1).
// The prefill of the element: a real in fixed point with the given decimals, an integer as it
// is; "0" for a position beyond the array's items.
std::string EntryTextAt(const TArrayHandle& arr, int position, int decimals);
// Reads an entry in the kind of the array (false: not readable).
bool ReadEntry(const TArrayHandle& arr, const std::string& text, double& value);
// Why ReadEntry refused the text, for the hint line of the page.
std::string EntryReadFailure(const TArrayHandle& arr, const std::string& text,
                             const TMatrixPage& page);
// Stores into the element at the position, through the checked element access.
void StoreAt(const TArrayHandle& arr, int position, double value);
