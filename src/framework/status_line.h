// TStatusLine: the bottom line of keys. The status definition in force is the first whose help
// context range holds the help context of the innermost modal view's focused view; its keys act
// as shortcuts (from every modal view, since the application's GetEvent asks the status line
// first), its items can be clicked, and Hint gives the text shown after them.
#pragma once
#include <cstdint>
#include <string>

#include "framework/view.h"

struct TStatusItem {
  TStatusItem* Next = nullptr;
  std::string Text;  // with ~hot~ marks; empty: a key without a visible item
  uint16_t KeyCode = 0;
  uint16_t Command = 0;
  ~TStatusItem();
};

struct TStatusDef {
  TStatusDef* Next = nullptr;
  uint16_t Min = 0;
  uint16_t Max = 0;
  TStatusItem* Items = nullptr;
  ~TStatusDef();
};

TStatusItem* NewStatusKey(const std::string& text, uint16_t keyCode, uint16_t command,
                          TStatusItem* next = nullptr);
TStatusDef* NewStatusDef(uint16_t min, uint16_t max, TStatusItem* items,
                         TStatusDef* next = nullptr);

class TStatusLine : public TView {
 public:
  // Takes ownership of the definitions.
  TStatusLine(const TRect& bounds, TStatusDef* defs);
  ~TStatusLine() override;
  TStatusDef* Defs;
  TStatusItem* Items = nullptr;  // of the definition in force

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  virtual std::string Hint(uint16_t helpCtx);
  // Chooses the definition for the current help context; redraws when it changed.
  void Update();
  uint16_t CurrentHelpCtx() const { return helpCtx_; }
  // The column just after the last key shown: what lies right of it is free of keys.
  int KeysEnd() const;

 private:
  void FindItems();
  TStatusItem* ItemAt(TPoint local) const;
  void DrawSelect(TStatusItem* selected);
  uint16_t helpCtx_ = 0xFFFF;
  TStatusItem* selected_ = nullptr;  // held down by the mouse
};
