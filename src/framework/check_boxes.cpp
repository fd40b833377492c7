/*
 * XOR flips one bit of Value; items past 15 have no bit and are ignored.
 */
#include "framework/check_boxes.h"

void TCheckBoxes::Draw() { DrawBox(U" [ ] ", U'X'); }
bool TCheckBoxes::Mark(int item) const { return item < 16 && (Value & (1u << item)) != 0; }
void TCheckBoxes::Press(int item) {
  if (item < 16) Value ^= uint16_t(1u << item);
}
