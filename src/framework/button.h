// TButton: pressed by a mouse click, Space when focused, Enter when it is the default, or its hot
// letter (Alt+letter, or the plain letter when the focused view does not take it). A focused
// normal button takes the default role while it has the focus.
#pragma once
#include <string>

#include "framework/view.h"

inline constexpr uint16_t bfNormal = 0x00;
inline constexpr uint16_t bfDefault = 0x01;
inline constexpr uint16_t bfLeftJust = 0x02;
inline constexpr uint16_t bfBroadcast = 0x04;  // the command is broadcast to the owner
inline constexpr uint16_t bfGrabFocus = 0x08;  // a click also focuses it

class TButton : public TView {
 public:
  // The last row of the bounds holds the shadow; the caption is centred in the rest.
  TButton(const TRect& bounds, const std::string& title, uint16_t command, uint16_t flags);
  ~TButton() override;
  std::string Title;
  uint16_t Command;
  uint16_t Flags;
  bool AmDefault;  // takes Enter (cmDefault) now

  void Draw() override;
  void DrawState(bool down);
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  const TPalette* GetPalette() const override;
  void MakeDefault(bool enable);
  virtual void Press();

 private:
  bool pressed_ = false;  // drawn pushed in while the mouse holds it
};
