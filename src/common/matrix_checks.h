// Checks of the values of a vector page (and of the vector case of the column form). A check
// sees the values of the page after they were all read, shows its own message through the
// message sink and names the value it refused.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/arrays.h"

// The exits of a page a check runs on.
inline constexpr uint8_t kOnNext = 0x01;
inline constexpr uint8_t kOnSave = 0x02;
inline constexpr uint8_t kOnRestart = 0x04;  // "На начало ввода"
inline constexpr uint8_t kOnBack = 0x08;
inline constexpr uint8_t kOnForward = kOnNext | kOnSave | kOnRestart;
inline constexpr uint8_t kOnEveryExit = kOnForward | kOnBack;

struct TEntryValue {
  int Element;  // the number the entry's label shows
  double Value;
};

struct TEntryCheck {
  // The index on the page of the value refused (after its message), or -1.
  std::function<int(const std::vector<TEntryValue>& page)> Refused;
  uint8_t Exits = kOnForward;
  // A refusal still takes over the values before the refused one, and keeps the page on the
  // screen whatever its exit; otherwise nothing of the page is stored.
  bool KeepsEarlier = false;
};

// A value outside [low, high] is refused with the centred lines (an error with one button).
TEntryCheck RangeCheck(double low, double high, std::vector<std::string> message,
                       uint8_t exits = kOnForward);
// A value of 0 or below is refused with the centred lines.
TEntryCheck PositiveCheck(std::vector<std::string> message, uint8_t exits = kOnForward);

// Element types: the order of element j (from the orders array, at the element's position) must
// be one its type allows (the program's rule, `allows`); a refusal shows the centred lines the
// program gives for that type and order. Runs on every exit but cancel; the types before the
// refused one are taken over.
TEntryCheck TypeOrderCheck(const TArrayHandle& orders,
                           std::function<bool(int type, int order)> allows,
                           std::function<std::vector<std::string>(int type, int order)> message);
