/*
 * Draws a caption whose colours follow the focus of a linked view, and passes the focus to that
 * view on a click or hot key. Light mirrors the link's sfFocused state: it is set at construction
 * and refreshed by focus broadcasts.
 */
#include "framework/label.h"

#include "framework/group.h"
#include "framework/text.h"

TLabel::TLabel(const TRect& bounds, const std::string& text, TView* link)
    : TStaticText(bounds, text), Link(link) {
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  Light = link && (link->State & sfFocused);
}

const TPalette* TLabel::GetPalette() const {
  // normal text, selected text, normal shortcut, selected shortcut
  static const TPalette palette = "\x07\x08\x09\x09";
  return &palette;
}

void TLabel::Draw() {
  // The low byte picks the text colour and the high byte the shortcut colour: entries 2 and 4 when
  // lit, 1 and 3 otherwise.
  uint16_t color = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', uint8_t(color & 0xFF), Size.X);
  b.MoveCStr(1, Text, color, Size.X - 1);
  WriteLine(0, 0, Size.X, 1, b);
  if (Size.Y > 1) {
    TDrawBuffer e(Size.X);
    e.MoveChar(0, U' ', uint8_t(color & 0xFF), Size.X);
    WriteLine(0, 1, Size.X, Size.Y - 1, e);
  }
}

void TLabel::FocusLink(TEvent& event) {
  if (Link && (Link->Options & ofSelectable) && !(Link->State & sfDisabled)) Link->Focus();
  // The event is used up even when the link is missing, disabled or not selectable.
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink(event);
  } else if (event.What == evKeyDown) {
    char32_t hot = HotKeyOf(Text);
    const TKeyDownEvent& key = event.KeyDown;
    // An unmodified letter counts only in the post-process phase, so a focused input line can type
    // it first.
    bool plain = key.KeyCode == kbChar && Owner && Owner->Phase == TPhase::PostProcess;
    if (hot != 0 && (key.IsAlt() || plain) && HotKeyMatches(hot, key)) FocusLink(event);
  } else if (event.What == evBroadcast && Link && event.Message.InfoPtr == Link &&
             (event.Message.Command == cmReceivedFocus ||
              event.Message.Command == cmReleasedFocus)) {
    Light = (Link->State & sfFocused) != 0;
    DrawView();
  }
}
