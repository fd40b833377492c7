/*
 * Shows a row of command keys with an optional hint after them, and turns clicks on those keys and
 * their shortcuts into commands. The help context selects one definition from an owned linked
 * list, and Items merely points into that definition. Drawing, hit testing and KeysEnd each walk
 * Items with the same skip and width rule, so the three loops must change together. A new help
 * context takes effect when Update is called.
 */
#include "framework/status_line.h"

#include "framework/text.h"

TStatusItem::~TStatusItem() = default;

// Frees the whole chain, so an item may belong to one definition only. Next is read before the
// delete because the node is gone afterwards.
TStatusDef::~TStatusDef() {
  TStatusItem* item = Items;
  while (item) {
    TStatusItem* next = item->Next;
    delete item;
    item = next;
  }
}

// The new item goes in front of next, so nested calls list the keys in reading order, the
// outermost call first.
TStatusItem* NewStatusKey(const std::string& text, uint16_t keyCode, uint16_t command,
                          TStatusItem* next) {
  auto* item = new TStatusItem;
  item->Text = text;
  item->KeyCode = keyCode;
  item->Command = command;
  item->Next = next;
  return item;
}

TStatusDef* NewStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next) {
  auto* def = new TStatusDef;
  def->Min = min;
  def->Max = max;
  def->Items = items;
  def->Next = next;
  return def;
}

// Context 0 replaces the field's initial 0xFFFF before the first FindItems, so keys show before
// any Update only if a definition covers 0.
TStatusLine::TStatusLine(const TRect& bounds, TStatusDef* defs) : TView(bounds), Defs(defs) {
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  helpCtx_ = 0;
  FindItems();
}

TStatusLine::~TStatusLine() {
  TStatusDef* def = Defs;
  while (def) {
    TStatusDef* next = def->Next;
    delete def;
    def = next;
  }
}

const TPalette* TStatusLine::GetPalette() const {
  static const TPalette palette = "\x02\x03\x04\x05\x06\x07";
  return &palette;
}

std::string TStatusLine::Hint(uint16_t) { return {}; }

// Both ends of a range count and the first match wins, so a narrow range must stand before a wide
// one that contains it. Without a match Items stays null: no keys are drawn and no shortcut works.
void TStatusLine::FindItems() {
  Items = nullptr;
  for (TStatusDef* d = Defs; d; d = d->Next) {
    if (helpCtx_ >= d->Min && helpCtx_ <= d->Max) {
      Items = d->Items;
      return;
    }
  }
}

void TStatusLine::Update() {
  TView* top = TopView();
  uint16_t h = top ? top->GetHelpCtx() : hcNoContext;
  if (h != helpCtx_) {
    helpCtx_ = h;
    FindItems();
    DrawView();
  }
}

void TStatusLine::Draw() { DrawSelect(selected_); }

void TStatusLine::DrawSelect(TStatusItem* selected) {
  uint16_t cNormal = GetColor(0x0301);
  uint16_t cSelect = GetColor(0x0604);
  uint16_t cNormDisabled = GetColor(0x0202);
  uint16_t cSelDisabled = GetColor(0x0505);
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', uint8_t(cNormal & 0xFF), Size.X);
  int x = 0;
  for (TStatusItem* t = Items; t; t = t->Next) {
    if (t->Text.empty()) continue;
    int l = CStrLen(t->Text);
    // An item needs its text plus a blank on each side. With Size.X = 20 and x = 10, a length of 8
    // gives 19 and just fits; 9 gives 20 and ends the row, even if a later item is shorter.
    if (x + l + 1 >= Size.X) break;
    bool enabled = CommandEnabled(t->Command);
    uint16_t color =
        t == selected ? (enabled ? cSelect : cSelDisabled) : (enabled ? cNormal : cNormDisabled);
    b.MoveChar(x, U' ', uint8_t(color & 0xFF), 1);
    b.MoveCStr(x + 1, t->Text, color);
    b.MoveChar(x + l + 1, U' ', uint8_t(color & 0xFF), 1);
    x += l + 2;
  }
  std::string hint = Hint(helpCtx_);
  if (!hint.empty() && x + 2 < Size.X) {
    b.MoveStr(x, "│ ", uint8_t(cNormal & 0xFF));
    b.MoveStr(x + 2, hint, uint8_t(cNormal & 0xFF), Size.X - x - 2);
  }
  WriteLine(0, 0, Size.X, 1, b);
}

int TStatusLine::KeysEnd() const {
  int x = 0;
  for (TStatusItem* t = Items; t; t = t->Next) {
    if (t->Text.empty()) continue;
    int l = CStrLen(t->Text);
    if (x + l + 1 >= Size.X) break;
    x += l + 2;
  }
  return x;
}

TStatusItem* TStatusLine::ItemAt(TPoint local) const {
  if (local.Y != 0) return nullptr;
  int x = 0;
  for (TStatusItem* t = Items; t; t = t->Next) {
    if (t->Text.empty()) continue;
    int l = CStrLen(t->Text);
    if (x + l + 1 >= Size.X) break;
    if (local.X >= x && local.X < x + l + 2) return t;
    x += l + 2;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      TStatusItem* item = nullptr;
      // Follows the mouse while the button is held, redrawing only when another item comes under
      // it.
      do {
        TStatusItem* now = ItemAt(MakeLocal(event.Mouse.Where));
        if (now != item) {
          item = now;
          selected_ = item;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove));
      // The item under the final position counts, so releasing outside the keys cancels the click.
      item = ItemAt(MakeLocal(event.Mouse.Where));
      selected_ = nullptr;
      DrawView();
      if (item && CommandEnabled(item->Command)) PutEvent(TEvent::Command(item->Command));
      ClearEvent(event);
      break;
    }
    case evKeyDown:
      for (TStatusItem* t = Items; t; t = t->Next) {
        if (t->KeyCode != kbNoKey && event.KeyDown.KeyCode == t->KeyCode &&
            CommandEnabled(t->Command)) {
          // The key event is rewritten in place, not cleared, so it travels on to the other views
          // as a command.
          event = TEvent::Command(t->Command);
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
  }
}
