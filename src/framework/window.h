// TWindow: a movable framed group with a title and a number.
#pragma once
#include <string>

#include "framework/group.h"

class TFrame;
class TScrollBar;

// Window flags.
inline constexpr uint8_t wfMove = 0x01;
inline constexpr uint8_t wfGrow = 0x02;
inline constexpr uint8_t wfClose = 0x04;
inline constexpr uint8_t wfZoom = 0x08;

inline constexpr int16_t wnNoNumber = 0;

// StandardScrollBar options.
inline constexpr uint16_t sbHorizontal = 0x0000;
inline constexpr uint16_t sbVertical = 0x0001;
inline constexpr uint16_t sbHandleKeyboard = 0x0002;

class TWindow : public TGroup {
 public:
  // Windows are selectable, come to the top when selected and cast a shadow.
  TWindow(const TRect& bounds, const std::string& title, int16_t number);

  uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;
  int16_t Number;
  int Palette = wpBlueWindow;
  TFrame* Frame = nullptr;
  std::string Title;

  virtual void Close();  // Valid(cmClose) first; then the window deletes itself
  // The title cut to maxSize characters.
  virtual std::string GetTitle(int maxSize) const;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;
  const TPalette* GetPalette() const override;
  // A scroll bar on the right (sbVertical) or bottom edge of the frame, inserted into the window.
  TScrollBar* StandardScrollBar(uint16_t options);
  virtual void Zoom();
};
