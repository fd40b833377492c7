/*
 * Keeps a single choice in Value, so both pressing an item and merely moving to it select it.
 */
#include "framework/radio_buttons.h"

void TRadioButtons::Draw() { DrawBox(U" ( ) ", U'•'); }
bool TRadioButtons::Mark(int item) const { return item == Value; }
void TRadioButtons::Press(int item) { Value = uint16_t(item); }
void TRadioButtons::MovedTo(int item) { Value = uint16_t(item); }

void TRadioButtons::SetData(const void* record) {
  TCluster::SetData(record);
  // An index past the last item puts Sel on item 0 but leaves Value alone.
  Sel = Value < Strings.size() ? Value : 0;
}
