/*
 * Runs the menus: HandleEvent turns a click, F10, Alt with a hot letter or a shortcut into a menu
 * run or a posted command, and Execute is the modal loop that the bar and the boxes share. The bar
 * runs a box through Owner->ExecView and waits; a box that ends without a command can leave a
 * TBoxExit value in moveRequest_, which the opener reads before deleting the box. Current drives
 * the highlight, the help context and which submenu opens. A box that hands an event to the bar
 * puts it back with PutEvent, and the bar's loop then reads it.
 */
#include "framework/menu_view.h"

#include "framework/group.h"
#include "framework/menu_box.h"
#include "framework/text.h"

namespace {

// What a menu box asks of the menu that opened it when it ends without a command.
enum TBoxExit { exNone = 0, exEscape, exLeft, exRight, exForward, exLeave };

}  // namespace

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), ParentMenu(parentMenu), Menu(menu) {
  // Needed for cmCommandSetChanged, on which HandleEvent redraws the bar.
  EventMask |= evBroadcast;
}

const TPalette* TMenuView::GetPalette() const {
  // normal, disabled, shortcut, selected, selected disabled, selected shortcut
  static const TPalette palette = "\x02\x03\x04\x05\x06\x07";
  return &palette;
}

bool TMenuView::IsBar() const { return ParentMenu == nullptr; }

bool TMenuView::ItemEnabled(const TMenuItem* item) const {
  if (!item || item->IsLine() || item->Disabled) return false;
  // An item with a submenu or with command 0 counts as enabled without asking the command set.
  return item->SubMenu || item->Command == 0 || CommandEnabled(item->Command);
}

// Climbs from this menu towards the bar to the nearest one with a Current item; if none has one,
// the view's own HelpCtx is used.
uint16_t TMenuView::GetHelpCtx() const {
  const TMenuView* v = this;
  while (v && !v->Current) v = v->ParentMenu;
  return v ? v->Current->HelpCtx : HelpCtx;
}

TMenuItem* TMenuView::FindItem(const TKeyDownEvent& key) const {
  if (!Menu) return nullptr;
  // hots and items are filled in step, so the index FindHotKey returns for a letter also picks its
  // item; separators go into neither.
  std::vector<char32_t> hots;
  std::vector<TMenuItem*> items;
  for (TMenuItem* p = Menu->Items; p; p = p->Next) {
    if (p->IsLine()) continue;
    hots.push_back(HotKeyOf(p->Name));
    items.push_back(p);
  }
  int i = FindHotKey(hots, key);
  return i >= 0 ? items[size_t(i)] : nullptr;
}

namespace {

// Searches depth first in menu order, so the first match wins. It ignores whether the item is
// enabled, which callers must check, and a submenu item's own KeyCode is not compared.
TMenuItem* FindShortcut(TMenu* menu, uint16_t keyCode) {
  if (!menu || keyCode == kbNoKey) return nullptr;
  for (TMenuItem* p = menu->Items; p; p = p->Next) {
    if (p->SubMenu) {
      if (TMenuItem* q = FindShortcut(p->SubMenu, keyCode)) return q;
    } else if (!p->IsLine() && p->KeyCode == keyCode) {
      return p;
    }
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMenuView::HotKey(uint16_t keyCode) const { return FindShortcut(Menu, keyCode); }

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) {
  return new TMenuBox(bounds, menu, parentMenu);
}

TMenuItem* TMenuView::ItemAt(TPoint global) const {
  if (!Menu) return nullptr;
  TPoint p = MakeLocal(global);
  for (TMenuItem* item = Menu->Items; item; item = item->Next) {
    TMenuView* self = const_cast<TMenuView*>(this);
    if (!item->IsLine() && self->GetItemRect(item).Contains(p)) return item;
  }
  return nullptr;
}

void TMenuView::Step(int delta) {
  if (!Menu || !Menu->Items) return;
  std::vector<TMenuItem*> items;
  for (TMenuItem* p = Menu->Items; p; p = p->Next)
    if (!p->IsLine()) items.push_back(p);
  if (items.empty()) return;
  int i = 0;
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k] == Current) i = int(k);
  int n = int(items.size());
  // Adding n before the second remainder wraps negative steps, as % keeps the sign in C++: with 4
  // items, from 0 by -1, (-1 + 4) % 4 = 3.
  i = ((i + delta) % n + n) % n;
  Current = items[size_t(i)];
  DrawView();
}

TRect TMenuView::SubMenuBounds(TMenuItem* item) const {
  TMenuView* self = const_cast<TMenuView*>(this);
  TRect r = self->GetItemRect(item);
  TPoint at;
  if (IsBar())
    at = {Origin.X + r.A.X, Origin.Y + 1};
  else
    at = {Origin.X + Size.X - 2, Origin.Y + r.A.Y};
  // The rectangle passed is empty and only gives the origin: under the item for a bar, over the
  // right edge at the item's row for a box. FitBounds supplies the size and pulls the box back
  // onto the screen.
  return TMenuBox::FitBounds(TRect(at, at), item->SubMenu);
}

// Each pass first opens the current submenu if the bar has one pending, then handles one event. A
// result of 0 means that no command was chosen, and moveRequest_ then tells the opener why the box
// ended.
uint16_t TMenuView::Execute() {
  if (!Menu) return 0;
  // A Current set by HandleEvent is kept; otherwise the default item is used, moving past
  // separators.
  if (!Current) {
    Current = Menu->Default;
    while (Current && Current->IsLine()) Current = Current->Next;
  }
  bool bar = IsBar();
  bool open = openOnStart_;
  // Cleared once read, so that the request to open holds for one run only.
  openOnStart_ = false;
  bool forwarded = false;
  moveRequest_ = exNone;
  DrawView();
  for (;;) {
    if (bar && open && Current && Current->SubMenu && Owner) {
      TMenuView* box = NewSubView(SubMenuBounds(Current), Current->SubMenu, this);
      openChild_ = box;
      DrawView();
      uint16_t command = Owner->ExecView(box);
      // moveRequest_ lives in the box, so it has to be copied before the delete.
      int exit = box->moveRequest_;
      delete box;
      openChild_ = nullptr;
      DrawView();
      if (command != 0) return command;
      // Left and Right step along the bar with open still true, so the neighbour's box opens on
      // the next pass. Escape closes the box but stays on the bar. What is left, such as exLeave,
      // ends the whole menu.
      switch (exit) {
        case exLeft:
          Step(-1);
          continue;
        case exRight:
          Step(1);
          continue;
        case exEscape:
          open = false;
          break;
        case exForward:
          // The box is already gone when the bar reads the returned event, so this flag records
          // that it was open. Without it, a click on the same item would just open the box again.
          forwarded = true;
          open = false;
          break;
        default:
          return 0;
      }
    }
    TEvent event;
    GetEvent(event);
    switch (event.What) {
      case evCommand:
        // A status line key while the menu is open: leave the menu and let it act.
        if (event.Message.Command != cmMenu) PutEvent(event);
        moveRequest_ = exLeave;
        return 0;
      case evMouseDown:
      case evMouseMove:
      case evMouseUp: {
        // True for a press or a move with a button down; a release never counts as held.
        bool held =
            event.What != evMouseUp && (event.What == evMouseDown || event.Mouse.Buttons != 0);
        TMenuItem* item = MouseInView(event.Mouse.Where) ? ItemAt(event.Mouse.Where) : nullptr;
        if (!bar) {
          // A box: the parent bar takes clicks and drags over it.
          if (!MouseInView(event.Mouse.Where)) {
            if (ParentMenu && ParentMenu->IsBar() && ParentMenu->MouseInView(event.Mouse.Where)) {
              TMenuItem* top = ParentMenu->ItemAt(event.Mouse.Where);
              // A drag goes to the bar only when it reaches a different item, so moving over the
              // item that owns this box leaves it open.
              if (event.What == evMouseDown || (held && top && top != ParentMenu->Current)) {
                PutEvent(event);
                moveRequest_ = exForward;
                return 0;
              }
            } else if (event.What == evMouseDown) {
              // A press elsewhere closes the menu and is used up here, whereas the bar puts such a
              // press back for the view below.
              moveRequest_ = exLeave;
              return 0;
            }
            break;
          }
          // The highlight follows the pointer even with no button down, so disabled items can be
          // highlighted too; the release below checks ItemEnabled before choosing.
          if (item && item != Current && (held || event.What == evMouseMove)) {
            Current = item;
            DrawView();
          }
          if (event.What == evMouseUp && item) {
            Current = item;
            if (ItemEnabled(item) && !item->SubMenu) return item->Command;
          }
          break;
        }
        // The bar.
        if (!MouseInView(event.Mouse.Where)) {
          if (event.What == evMouseDown) {
            PutEvent(event);
            moveRequest_ = exLeave;
            return 0;
          }
          break;
        }
        if (event.What == evMouseDown && item) {
          if (forwarded && item == Current) return 0;  // a click on the open item closes the menu
          Current = item;
          forwarded = false;
          if (item->SubMenu) open = true;
          DrawView();
        } else if (held && item && item != Current) {
          Current = item;
          forwarded = false;
          if (item->SubMenu) open = true;
          DrawView();
        } else if (event.What == evMouseUp && item && !item->SubMenu && ItemEnabled(item)) {
          return item->Command;
        }
        break;
      }
      case evKeyDown: {
        const TKeyDownEvent& key = event.KeyDown;
        switch (key.KeyCode) {
          case kbEsc:
            moveRequest_ = exEscape;
            return 0;
          case kbF10:
            moveRequest_ = exLeave;
            return 0;
          case kbUp:
            if (!bar) Step(-1);
            break;
          case kbDown:
            if (bar)
              open = true;
            else
              Step(1);
            break;
          case kbLeft:
            if (bar) {
              Step(-1);
            } else if (ParentMenu && ParentMenu->IsBar()) {
              moveRequest_ = exLeft;
              return 0;
            } else {
              moveRequest_ = exEscape;
              return 0;
            }
            break;
          case kbRight:
            if (bar) {
              Step(1);
            } else if (ParentMenu && ParentMenu->IsBar()) {
              moveRequest_ = exRight;
              return 0;
            }
            break;
          case kbHome:
          case kbEnd:
            if (!bar && Menu->Items) {
              // Starting from null, Home keeps the first item that is not a separator, while End
              // overwrites Current until the last one.
              Current = nullptr;
              for (TMenuItem* p = Menu->Items; p; p = p->Next)
                if (!p->IsLine() && (key.KeyCode == kbEnd || !Current)) Current = p;
              DrawView();
            }
            break;
          case kbEnter:
            if (Current) {
              if (Current->SubMenu) {
                if (bar)
                  open = true;
                else if (ItemEnabled(Current)) {
                  // A submenu inside a box.
                  TMenuView* box = NewSubView(SubMenuBounds(Current), Current->SubMenu, this);
                  uint16_t command = Owner ? Owner->ExecView(box) : 0;
                  int exit = box->moveRequest_;
                  delete box;
                  if (command != 0) return command;
                  // Leaving or forwarding concerns the whole chain, so it is passed up to the bar.
                  // After Escape in the inner box, this box simply carries on.
                  if (exit == exLeave || exit == exForward) {
                    moveRequest_ = exit;
                    return 0;
                  }
                }
              } else if (ItemEnabled(Current)) {
                return Current->Command;
              }
            }
            break;
          default: {
            // A shortcut works while the menu is open, too.
            const TMenuView* top = this;
            while (top->ParentMenu) top = top->ParentMenu;
            // Keys that are neither characters nor Alt combinations are looked up as shortcuts
            // from the topmost menu, so F7 works even if its item sits in another submenu.
            if (key.KeyCode != kbChar && !key.IsAlt()) {
              TMenuItem* s = top->HotKey(key.KeyCode);
              if (s && ItemEnabled(s)) return s->Command;
              break;
            }
            // Alt+letter in a box belongs to the bar first: Alt+2 over an open first menu opens
            // the second one, even when the box has an item with that digit.
            if (!bar && key.IsAlt() && ParentMenu && ParentMenu->IsBar() &&
                ParentMenu->FindItem(key)) {
              PutEvent(event);
              moveRequest_ = exForward;
              return 0;
            }
            TMenuItem* item = FindItem(key);
            // Hot letters come before shortcuts: Alt-X reaches its shortcut item only if no
            // caption in this menu claims the key.
            if (!item && key.IsAlt()) {
              TMenuItem* s = top->HotKey(key.KeyCode);
              if (s && ItemEnabled(s)) return s->Command;
            }
            if (item) {
              Current = item;
              DrawView();
              if (bar) {
                if (item->SubMenu)
                  open = true;
                else if (ItemEnabled(item))
                  return item->Command;
              } else if (ItemEnabled(item)) {
                if (!item->SubMenu) return item->Command;
              }
            }
            break;
          }
        }
        break;
      }
      default:
        break;
    }
  }
}

void TMenuView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Boxes get their input from Execute alone; only the bar reacts to events outside the modal
  // loop.
  if (!Menu || !IsBar()) return;
  // Runs the bar modally and posts the chosen command as a new event. Current is cleared
  // afterwards so that the highlight goes and the next F10 starts from the default item.
  auto run = [&](TMenuItem* start, bool open) {
    Current = start;
    openOnStart_ = open;
    uint16_t command = Owner ? Owner->ExecView(this) : Execute();
    Current = nullptr;
    openOnStart_ = false;
    DrawView();
    if (command != 0 && CommandEnabled(command)) PutEvent(TEvent::Command(command));
  };
  switch (event.What) {
    case evMouseDown:
      if (MouseInView(event.Mouse.Where)) {
        TMenuItem* item = ItemAt(event.Mouse.Where);
        ClearEvent(event);
        if (item) {
          if (item->SubMenu) {
            run(item, true);
          } else {
            // A command item on the bar acts on release over it.
            TEvent e = event;
            // Consumes moves until MouseEvent reports the end; the last position then decides, so
            // sliding off the item before releasing cancels it.
            while (MouseEvent(e, evMouseMove)) {
            }
            if (ItemAt(e.Mouse.Where) == item && ItemEnabled(item))
              PutEvent(TEvent::Command(item->Command));
          }
        }
      }
      break;
    case evKeyDown: {
      const TKeyDownEvent& key = event.KeyDown;
      if (key.KeyCode == kbF10) {
        ClearEvent(event);
        run(nullptr, false);
        break;
      }
      // The bar's hot letters are tried before shortcuts. An item without a submenu only becomes
      // current in the running bar, as there is no box to open.
      if (key.IsAlt()) {
        for (TMenuItem* p = Menu->Items; p; p = p->Next) {
          if (!p->IsLine() && HotKeyMatches(HotKeyOf(p->Name), key)) {
            ClearEvent(event);
            run(p, true);
            return;
          }
        }
      }
      if (key.KeyCode != kbChar) {
        TMenuItem* s = HotKey(key.KeyCode);
        // If the item is disabled the event is not cleared, so it stays available to other views.
        if (s && ItemEnabled(s)) {
          ClearEvent(event);
          PutEvent(TEvent::Command(s->Command));
        }
      }
      break;
    }
    case evCommand:
      if (event.Message.Command == cmMenu) {
        ClearEvent(event);
        run(nullptr, false);
      }
      break;
    case evBroadcast:
      // Greying is worked out from CommandEnabled at draw time, so a change in the command set
      // needs a repaint.
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
  }
}
