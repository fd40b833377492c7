// THistory: the small button beside an input line that opens its history list (a click, or Down
// in the linked input line); picking an entry puts it into the line. What the line holds is
// recorded in the list when the line loses the focus or the dialog ends.
#pragma once
#include <cstdint>

#include "framework/view.h"

class TInputLine;

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);
  TInputLine* Link;
  uint8_t HistoryId;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  virtual void RecordHistory(const std::string& text);
};
