/*
 * Parses the text records of the web page into framework events or a new screen size.
 * TranslateBrowserInput looks at the first character, splits the rest at tabs and checks every
 * field before using it; key records go on to BrowserKeyEvent, which tries named keys first, then
 * function keys, then characters under the modifiers held. The fields are views into the record,
 * so the record must outlive the parsing; pasted text is copied into the event. The event and size
 * arguments mean something only when the result says so.
 */
#include "framework/terminal/browser_input.h"

#include <charconv>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "framework/keys.h"

namespace {

constexpr unsigned kShiftMod = 1;
constexpr unsigned kCtrlMod = 2;
constexpr unsigned kAltMod = 4;
constexpr unsigned kMetaMod = 8;

uint16_t ShiftState(unsigned mods) {
  uint16_t state = 0;
  if (mods & kShiftMod) state |= kbLeftShift;
  if (mods & kCtrlMod) state |= kbCtrlShift;
  if (mods & kAltMod) state |= kbAltShift;
  return state;
}

// Gives at least one field, and keeps empty ones: "5\t\t7" becomes "5", "" and "7". The callers
// can therefore check the exact field count.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t tab = text.find('\t');
    fields.push_back(text.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    text.remove_prefix(tab + 1);
  }
}

// The whole text must be a number: "12x", "" and a value too large for int all fail. A minus sign
// is accepted, so callers check the range themselves. On failure value may already have been
// changed.
bool Number(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The one character a key typed, or 0 when its key value is a name ("Enter", "Dead", ...).
char32_t SingleCharacter(std::string_view key) {
  // Counts code points, not bytes, so a Cyrillic letter of two bytes passes while "Enter" does
  // not.
  const std::u32string chars = Utf8ToU32(key);
  return chars.size() == 1 && chars[0] >= 0x20 && chars[0] != 0x7F ? chars[0] : 0;
}

// The Latin letter, digit, '-', '=' or blank of a key position ("KeyQ", "Digit5", "Minus"); 0 for
// the others.
char32_t PositionCharacter(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return char32_t(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return char32_t(code[5]);
  if (code == "Minus") return U'-';
  if (code == "Equal") return U'=';
  if (code == "Space") return U' ';
  return 0;
}

struct TNamedKey {
  std::string_view Name;
  uint16_t Code;
};

constexpr TNamedKey kEditKeys[] = {
    {"ArrowUp", kbUp}, {"ArrowDown", kbDown}, {"ArrowLeft", kbLeft}, {"ArrowRight", kbRight},
    {"Home", kbHome},  {"End", kbEnd},        {"PageUp", kbPgUp},    {"PageDown", kbPgDn},
    {"Insert", kbIns}, {"Delete", kbDel},
};

// Writes the event even when the key code is kbNoKey; the result alone tells whether it may be
// used.
bool Key(TEvent& event, uint16_t keyCode, char32_t ch, uint16_t state) {
  event = TEvent::Key(keyCode, ch, state);
  return keyCode != kbNoKey;
}

}  // namespace

bool BrowserKeyEvent(std::string_view code, std::string_view key, unsigned mods, TEvent& event) {
  if (mods & kMetaMod) return false;
  const uint16_t state = ShiftState(mods);
  const bool ctrl = mods & kCtrlMod;
  const bool alt = mods & kAltMod;
  // Named keys come before the Ctrl and Alt branches, which would otherwise look for a letter and
  // refuse them.
  if (key == "Escape") return Key(event, kbEsc, 0, state);
  if (key == "Enter") return Key(event, ctrl ? kbCtrlEnter : kbEnter, 0, state);
  if (key == "Tab") return Key(event, (mods & kShiftMod) ? kbShiftTab : kbTab, 0, state);
  if (key == "Backspace") return Key(event, ctrl ? kbCtrlBack : kbBack, 0, state);
  for (const TNamedKey& k : kEditKeys) {
    if (key == k.Name) return Key(event, EditKeyCode(k.Code, state), 0, state);
  }
  // The length keeps a typed capital "F" out, so it goes on as a character; "F1" to "F12" pass and
  // "F13" fails the range.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    if (Number(key.substr(1), n) && n >= 1 && n <= 12)
      return Key(event, FunctionKeyCode(n, state), 0, state);
  }
  // The typed character depends on the layout, the position does not. Ctrl uses the position
  // alone, so Ctrl+C works on a Cyrillic layout too; plain typing uses the typed character alone.
  const char32_t typed = SingleCharacter(key);
  const char32_t position = PositionCharacter(code);
  // Ctrl with Alt is AltGr on many layouts: what it types is a character.
  if (ctrl && alt) return typed != 0 && Key(event, kbChar, typed, 0);
  if (ctrl) {
    if (position < U'a' || position > U'z') return false;
    // Control codes count from 1: "KeyC" gives 'c' - 'a' + 1 = 3.
    return Key(event, GetCtrlCode(position - U'a' + 1), 0, state);
  }
  if (alt) {
    // The key's position; without a known code (an on-screen keyboard), the character's key.
    uint16_t altCode = position != 0 ? GetAltCode(position) : GetAltCode(typed);
    if (altCode == kbNoKey) return false;
    // The letter of either layout on that key as typed; anything else (macOS's Option
    // characters) gives the key's own Latin letter or digit.
    const char32_t ch = typed != 0 && GetAltCode(typed) == altCode ? typed : position;
    return Key(event, altCode, ch, state);
  }
  if (typed == 0) return false;
  // The state is 0 because Shift has already had its effect on the character.
  return Key(event, kbChar, typed, 0);
}

TBrowserInput TranslateBrowserInput(std::string_view record, TEvent& event, TPoint& size) {
  if (record.empty()) return TBrowserInput::None;
  const char kind = record[0];
  record.remove_prefix(1);
  // Paste is handled before the split at tabs, since the pasted text may itself contain tabs.
  if (kind == 'P') {
    event = TEvent::Key(kbPaste);
    event.KeyDown.Text = std::string(record);
    return TBrowserInput::Event;
  }
  const std::vector<std::string_view> fields = Fields(record);
  if (kind == 'K') {
    int mods = 0;
    if (fields.size() != 3 || !Number(fields[0], mods)) return TBrowserInput::None;
    return BrowserKeyEvent(fields[1], fields[2], unsigned(mods), event) ? TBrowserInput::Event
                                                                        : TBrowserInput::None;
  }
  if (kind == 'R') {
    int columns = 0;
    int rows = 0;
    if (fields.size() != 2 || !Number(fields[0], columns) || !Number(fields[1], rows) ||
        columns < 1 || rows < 1)
      return TBrowserInput::None;
    size = {columns, rows};
    return TBrowserInput::Resized;
  }
  int value = 0;
  int x = 0;
  int y = 0;
  int mods = 0;
  // The kinds left all have these four fields; an unknown letter gets as far as the switch and is
  // refused there. Negative cells are refused, but the upper bound of the screen is not checked
  // here.
  if (fields.size() != 4 || !Number(fields[0], value) || !Number(fields[1], x) ||
      !Number(fields[2], y) || !Number(fields[3], mods) || x < 0 || y < 0)
    return TBrowserInput::None;
  event = TEvent{};
  event.Mouse.Where = {x, y};
  event.Mouse.ControlKeyState = ShiftState(unsigned(mods));
  // MouseEvent.button numbers the middle button 1 and the right one 2.
  static const uint8_t kButtonBits[] = {mbLeftButton, mbMiddleButton, mbRightButton};
  switch (kind) {
    case 'D':
    case 'U':
      // Limits the index into kButtonBits and drops further buttons, such as a mouse's back and
      // forward buttons.
      if (value < 0 || value > 2) return TBrowserInput::None;
      event.What = kind == 'D' ? evMouseDown : evMouseUp;
      event.Mouse.Buttons = kButtonBits[value];
      return TBrowserInput::Event;
    case 'M':
      // MouseEvent.buttons has the bits the framework uses: 1 left, 2 right, 4 middle.
      event.What = evMouseMove;
      // Unlike the press and release records, this value is already a bit mask: 3 means left and
      // right held together.
      event.Mouse.Buttons = uint8_t(value & 0x07);
      return TBrowserInput::Event;
    case 'W':
      if (value == 0) return TBrowserInput::None;
      event.What = evMouseWheel;
      event.Mouse.Wheel = value < 0 ? mwUp : mwDown;
      return TBrowserInput::Event;
    default:
      return TBrowserInput::None;
  }
}
