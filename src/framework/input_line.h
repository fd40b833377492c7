// TInputLine: one line of text of at most MaxLen characters. On entering, the whole text is
// selected, so that typing replaces it until the cursor moves. Home, End, the arrows, Del,
// Backspace, Ins (overwrite), Shift+arrows select; the mouse positions the cursor and selects; a
// click on an end mark scrolls; a bracketed paste is inserted as text. Only characters that
// CP866 holds are taken.
//
// Transfer record: MaxLen + 1 bytes, a length byte and the text in CP866 (the string form of the
// data files); GetData writes the length and the characters and leaves the bytes after them.
#pragma once
#include <string>

#include "framework/view.h"

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);
  std::u32string Data;
  int MaxLen;
  int CurPos = 0;
  int FirstPos = 0;
  int SelStart = 0;
  int SelEnd = 0;

  std::string GetText() const;            // UTF-8
  void SetText(const std::string& utf8);  // cut to MaxLen; refused characters become '?'
  void SelectAll(bool enable);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  const TPalette* GetPalette() const override;
  size_t DataSize() const override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

 private:
  bool CanScroll(int delta) const;
  int MouseDelta(const TEvent& event);
  int MousePos(const TEvent& event);
  void AdjustSelectBlock(int anchor);
  void DeleteSelect();
  bool InsertText(const std::u32string& text);
  void MakeVisible();
};
