/*
 * Turns the byte stream of a terminal into key, mouse and paste events. Feed appends bytes to
 * buffer_, ParseOne removes one unit from its front and may queue an event in ready_, and Next
 * hands the events out in order. Bytes may arrive cut at any point, so an incomplete unit stays in
 * buffer_ until more come or Flush says that none will. Escape sequences go through ParseEscape to
 * ParseCsi or ParseSs3, which leave buffer_ untouched when they report NeedMore or Invalid, so
 * that the caller can read the same bytes another way.
 */
#include "framework/terminal/input_parser.h"

#include <vector>

#include "framework/keys.h"

namespace {

const char kPasteEnd[] = "\x1b[201~";

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl).
uint16_t ModifierState(int param) {
  if (param < 2) return 0;
  // A parameter of 6 gives 5 = 1 + 4: Shift and Ctrl. Parameters of 1 or less mean no modifier.
  int m = param - 1;
  uint16_t state = 0;
  if (m & 1) state |= kbLeftShift;
  if (m & 2) state |= kbAltShift;
  if (m & 4) state |= kbCtrlShift;
  return state;
}

// The final bytes that CSI and SS3 sequences share: the cursor keys, Home, End and F1-F4, in the
// forms of the modifiers held. kbNoKey for any other final byte.
uint16_t CursorOrFunctionKey(char final, uint16_t state) {
  switch (final) {
    case 'A':
      return EditKeyCode(kbUp, state);
    case 'B':
      return EditKeyCode(kbDown, state);
    case 'C':
      return EditKeyCode(kbRight, state);
    case 'D':
      return EditKeyCode(kbLeft, state);
    case 'H':
      return EditKeyCode(kbHome, state);
    case 'F':
      return EditKeyCode(kbEnd, state);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      // The four letters are consecutive, so 'R' gives 3, that is F3.
      return FunctionKeyCode(final - 'P' + 1, state);
    default:
      return kbNoKey;
  }
}

// The key of a "CSI n ~" sequence (VT, xterm, rxvt, Linux console).
bool TildeKey(int n, uint16_t& key, int& fkey) {
  // On success exactly one of the two results is set: key for an editing key, or fkey for a
  // function key's number.
  key = kbNoKey;
  fkey = 0;
  switch (n) {
    case 1:
    case 7:
      key = kbHome;
      return true;
    case 2:
      key = kbIns;
      return true;
    case 3:
      key = kbDel;
      return true;
    case 4:
    case 8:
      key = kbEnd;
      return true;
    case 5:
      key = kbPgUp;
      return true;
    case 6:
      key = kbPgDn;
      return true;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // The numbering has gaps, so each group has its own offset: 15 is F5, 17 is F6, 21 is F10
      // and 23 is F11.
      fkey = n - 10;
      return true;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      fkey = n - 11;
      return true;
    case 23:
    case 24:
      fkey = n - 12;
      return true;
    // rxvt's Shift+F3..F10 (Shift+F1/F2 coincide with F11/F12 there).
    case 25:
    case 26:
      fkey = n - 22;
      return true;
    case 28:
    case 29:
      fkey = n - 23;
      return true;
    case 31:
    case 32:
    case 33:
    case 34:
      fkey = n - 24;
      return true;
    default:
      return false;
  }
}

// The length follows from the lead byte alone. 0 means that no sequence can start here: a
// continuation byte (80 to BF) or F8 and above.
size_t Utf8SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

constexpr char32_t kInvalid = 0xFFFD;

// The character of a UTF-8 sequence of len bytes, or kInvalid for a malformed one: a byte that
// does not continue it, an overlong form (C0 AF is no "/"), a surrogate, a value past U+10FFFF.
char32_t DecodeUtf8(const std::string& s, size_t pos, size_t len) {
  unsigned char b = static_cast<unsigned char>(s[pos]);
  // Takes the payload bits of the lead byte, then six from each further byte: E2 82 AC gives 2,
  // 0x82, 0x20AC. The caller must have checked that len bytes are there.
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (size_t i = 1; i < len; ++i) {
    unsigned char x = static_cast<unsigned char>(s[pos + i]);
    if ((x & 0xC0) != 0x80) return kInvalid;
    c = (c << 6) | (x & 0x3F);
  }
  const char32_t minimum = len == 1 ? 0 : len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
  return c;
}

}  // namespace

TInputParser::TInputParser() = default;

void TInputParser::AddSequence(const std::string& bytes, uint16_t keyCode,
                               uint16_t controlKeyState) {
  // The table is consulted only for input that starts with ESC. A lone ESC is refused because it
  // would match ahead of every longer sequence. Adding the same bytes again replaces the earlier
  // entry.
  if (bytes.size() >= 2 && bytes[0] == '\x1b') sequences_[bytes] = {keyCode, controlKeyState};
}

void TInputParser::Feed(std::string_view bytes) { buffer_.append(bytes); }

// Parses only until an event is ready. A step may consume bytes without giving an event, hence the
// loop. When it returns false, event is unchanged and buffer_ may still hold the start of a
// sequence.
bool TInputParser::Next(TEvent& event) {
  while (ready_.empty() && !buffer_.empty()) {
    if (ParseOne(false) == TStep::NeedMore) break;
  }
  if (ready_.empty()) return false;
  event = ready_.front();
  ready_.pop_front();
  return true;
}

// For the caller to use when no more bytes are expected, so that a waiting ESC becomes the Esc
// key. The events are queued and still have to be fetched with Next. The break is needed for an
// open paste, which goes on asking for more bytes and would otherwise loop forever.
void TInputParser::Flush() {
  while (!buffer_.empty()) {
    if (ParseOne(true) == TStep::NeedMore) break;
  }
}

void TInputParser::EmitKey(uint16_t keyCode, char32_t ch, uint16_t state, size_t consumed) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = keyCode;
  e.KeyDown.CharCode = ch;
  e.KeyDown.ControlKeyState = state;
  ready_.push_back(e);
  buffer_.erase(0, consumed);
}

void TInputParser::EmitChar(char32_t ch, uint16_t state, size_t consumed) {
  // With Alt the event carries a key code made from the character; without it, kbChar and the
  // character alone.
  if (state & kbAltShift) {
    EmitKey(GetAltCode(ch), ch, state, consumed);
    return;
  }
  EmitKey(kbChar, ch, state, consumed);
}

// The low two bits of code are the button, 4, 8 and 16 the modifiers, 32 marks motion and 64 the
// wheel. Reports count cells from 1, events from 0. buttons_ remembers what is held between
// reports, so presses and releases must all pass through here.
void TInputParser::EmitMouse(int code, int x, int y, bool release, size_t consumed) {
  TEvent e;
  e.Mouse.Where = {x - 1, y - 1};
  if (code & 4) e.Mouse.ControlKeyState |= kbLeftShift;
  if (code & 8) e.Mouse.ControlKeyState |= kbAltShift;
  if (code & 16) e.Mouse.ControlKeyState |= kbCtrlShift;
  int button = code & 3;
  static const uint8_t bits[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
  // The wheel is tested first because its low bits give a direction, not a button: 64 is up, 65 is
  // down. It leaves buttons_ as it was.
  if (code & 64) {
    buffer_.erase(0, consumed);
    if (button > 1) return;  // sideways wheels
    e.What = evMouseWheel;
    e.Mouse.Wheel = button == 0 ? mwUp : mwDown;
    e.Mouse.Buttons = buttons_;
    ready_.push_back(e);
    return;
  }
  if (code & 32) {
    e.What = evMouseMove;
    e.Mouse.Buttons = buttons_;
  } else if (release || button == 3) {
    e.What = evMouseUp;
    // Button 3 is a release that does not say which button, so all those held count as released.
    // With left and right down, the event carries both bits and buttons_ becomes 0.
    uint8_t bit = button == 3 ? buttons_ : bits[button];
    e.Mouse.Buttons = bit;
    buttons_ &= uint8_t(~bit);
  } else {
    e.What = evMouseDown;
    buttons_ |= bits[button];
    e.Mouse.Buttons = bits[button];
  }
  ready_.push_back(e);
  buffer_.erase(0, consumed);
}

// Needs a non-empty buffer_. Done means that bytes were consumed, perhaps without an event;
// NeedMore means that nothing can be decided yet. final tells that no more bytes are coming, which
// settles ambiguous starts, but it does not end a paste.
TInputParser::TStep TInputParser::ParseOne(bool final) {
  if (inPaste_) {
    size_t end = buffer_.find(kPasteEnd);
    if (end == std::string::npos) {
      // Keep a tail that may be the start of the end mark.
      size_t keep = std::min(buffer_.size(), sizeof(kPasteEnd) - 2);
      // The mark has 6 bytes, so up to 5 may be its beginning and stay behind. Of "abc" followed
      // by ESC [ 2 0, "ab" is moved to paste_ and 5 bytes are kept; the "c" follows once the next
      // bytes settle it.
      paste_.append(buffer_, 0, buffer_.size() - keep);
      buffer_.erase(0, buffer_.size() - keep);
      return TStep::NeedMore;
    }
    paste_.append(buffer_, 0, end);
    buffer_.erase(0, end + sizeof(kPasteEnd) - 1);
    inPaste_ = false;
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown.KeyCode = kbPaste;
    e.KeyDown.Text = std::move(paste_);
    // A moved-from string has no specified content, so it is cleared before the next paste.
    paste_.clear();
    ready_.push_back(e);
    return TStep::Done;
  }
  unsigned char b = static_cast<unsigned char>(buffer_[0]);
  if (b == 0x1B) return ParseEscape(final);
  if (b == 0x0D) {
    EmitKey(kbEnter, 0, 0, 1);
    return TStep::Done;
  }
  if (b == 0x0A) {
    EmitKey(kbCtrlEnter, 0, kbCtrlShift, 1);
    return TStep::Done;
  }
  if (b == 0x09) {
    EmitKey(kbTab, 0, 0, 1);
    return TStep::Done;
  }
  if (b == 0x08 || b == 0x7F) {
    EmitKey(kbBack, 0, 0, 1);
    return TStep::Done;
  }
  if (b >= 1 && b <= 26) {
    EmitKey(GetCtrlCode(b), 0, kbCtrlShift, 1);
    return TStep::Done;
  }
  // What remains here is 0 and 28 to 31, which are dropped without an event.
  if (b < 0x20) {
    buffer_.erase(0, 1);
    return TStep::Done;
  }
  size_t len = Utf8SequenceLength(b);
  if (len == 0) {
    buffer_.erase(0, 1);
    return TStep::Done;
  }
  if (buffer_.size() < len) {
    if (!final) return TStep::NeedMore;
    // A character cut short at the end of input is discarded whole.
    buffer_.erase(0, buffer_.size());
    return TStep::Done;
  }
  const char32_t ch = DecodeUtf8(buffer_, 0, len);
  // A malformed sequence gives no character: its first byte is dropped and the rest read anew.
  if (ch == kInvalid) {
    buffer_.erase(0, 1);
    return TStep::Done;
  }
  EmitChar(ch, 0, len);
  return TStep::Done;
}

TInputParser::TStep TInputParser::ParseEscape(bool final) {
  // Sequences of the terminfo entry first, longest first.
  bool prefixOfKnown = false;
  // In sorted order a sequence comes before the longer ones that begin with it, so the backward
  // walk meets the longer one first.
  for (auto it = sequences_.rbegin(); it != sequences_.rend(); ++it) {
    const std::string& seq = it->first;
    if (buffer_.compare(0, seq.size(), seq) == 0) {
      EmitKey(it->second.first, 0, it->second.second, seq.size());
      return TStep::Done;
    }
    if (buffer_.size() < seq.size() && seq.compare(0, buffer_.size(), buffer_) == 0)
      prefixOfKnown = true;
  }
  if (prefixOfKnown && !final) return TStep::NeedMore;
  // A single ESC may be the Esc key or the start of a sequence; only the final pass can tell.
  if (buffer_.size() == 1) {
    if (!final) return TStep::NeedMore;
    EmitKey(kbEsc, 0, 0, 1);
    return TStep::Done;
  }
  unsigned char second = static_cast<unsigned char>(buffer_[1]);
  if (second == '[' || second == 'O') {
    TStep step = second == '[' ? ParseCsi(2, false) : ParseSs3(2, false);
    // With no more bytes to come, an unfinished sequence is read as Alt with '[' or 'O', and
    // whatever follows these two bytes is parsed as ordinary input.
    if (step == TStep::NeedMore && final) step = TStep::Invalid;
    if (step != TStep::Invalid) return step;
    EmitChar(char32_t(second), kbAltShift, 2);
    return TStep::Done;
  }
  if (second == 0x1B) {
    // ESC ESC [ ... : Alt with a key sequence (rxvt); otherwise the first ESC alone.
    if (buffer_.size() >= 3 && (buffer_[2] == '[' || buffer_[2] == 'O')) {
      TStep step = buffer_[2] == '[' ? ParseCsi(3, true) : ParseSs3(3, true);
      if (step != TStep::Invalid && !(step == TStep::NeedMore && final)) return step;
    } else if (buffer_.size() < 3 && !final) {
      return TStep::NeedMore;
    }
    // Only the first ESC is consumed; the second starts the next unit, so pressing Esc twice gives
    // two events.
    EmitKey(kbEsc, 0, 0, 1);
    return TStep::Done;
  }
  // Alt with a character or a control key.
  if (second == 0x0D) {
    EmitKey(kbEnter, 0, kbAltShift, 2);
    return TStep::Done;
  }
  if (second == 0x09) {
    EmitKey(kbTab, 0, kbAltShift, 2);
    return TStep::Done;
  }
  if (second == 0x7F || second == 0x08) {
    EmitKey(kbBack, 0, kbAltShift, 2);
    return TStep::Done;
  }
  // The ESC counts as a key of its own, and the control byte stays for the next step to read.
  if (second < 0x20) {
    EmitKey(kbEsc, 0, 0, 1);
    return TStep::Done;
  }
  size_t len = Utf8SequenceLength(second);
  if (len == 0) {
    EmitKey(kbEsc, 0, 0, 1);
    return TStep::Done;
  }
  if (buffer_.size() < 1 + len) {
    if (!final) return TStep::NeedMore;
    EmitKey(kbEsc, 0, 0, 1);
    return TStep::Done;
  }
  const char32_t ch = DecodeUtf8(buffer_, 1, len);
  if (ch == kInvalid) {
    EmitKey(kbEsc, 0, 0, 1);
    return TStep::Done;
  }
  EmitChar(ch, kbAltShift, 1 + len);
  return TStep::Done;
}

// start is the index just past the introducer: 2 after ESC [, or 3 when another ESC stands before
// it for Alt. Positions count from the front of buffer_, so the consumed length includes the
// introducer.
TInputParser::TStep TInputParser::ParseCsi(size_t start, bool alt) {
  size_t p = start;
  const size_t n = buffer_.size();
  if (p >= n) return TStep::NeedMore;
  uint16_t altState = alt ? kbAltShift : 0;
  // The old byte form of mouse reports.
  if (buffer_[p] == 'M') {
    if (n < p + 4) return TStep::NeedMore;
    // Each value is sent with 32 added: bytes 32, 33, 33 give code 0 at (1, 1), a left press in
    // cell (0, 0). Releases arrive as button 3, hence the false below.
    int cb = static_cast<unsigned char>(buffer_[p + 1]) - 32;
    int cx = static_cast<unsigned char>(buffer_[p + 2]) - 32;
    int cy = static_cast<unsigned char>(buffer_[p + 3]) - 32;
    EmitMouse(cb, cx, cy, false, p + 4);
    return TStep::Done;
  }
  // The Linux console's F1-F5.
  if (buffer_[p] == '[') {
    if (n < p + 2) return TStep::NeedMore;
    char c = buffer_[p + 1];
    if (c >= 'A' && c <= 'E') {
      EmitKey(FunctionKeyCode(c - 'A' + 1, altState), 0, altState, p + 2);
      return TStep::Done;
    }
    return TStep::Invalid;
  }
  bool sgrMouse = buffer_[p] == '<';
  if (sgrMouse || buffer_[p] == '?' || buffer_[p] == '>' || buffer_[p] == '=') ++p;
  std::vector<int> params;
  // -1 marks a parameter without digits, so that an empty one gets its default while an explicit 0
  // is kept.
  int value = -1;
  for (;; ++p) {
    if (p >= n) return TStep::NeedMore;
    unsigned char c = static_cast<unsigned char>(buffer_[p]);
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      // Capped after every digit, so a long run of digits cannot overflow the int.
      if (value > 100000) value = 100000;
    } else if (c == ';' || c == ':') {
      params.push_back(value);
      value = -1;
    } else if (c >= 0x20 && c <= 0x2F) {
      // intermediate bytes: nothing we know uses them
    } else if (c >= 0x40 && c <= 0x7E) {
      break;
    } else if (c == '$' || c == '^' || c == '@') {
      break;
    } else {
      return TStep::Invalid;
    }
  }
  // The last parameter has no separator after it, so it is added here; params is never empty.
  params.push_back(value);
  char final = buffer_[p];
  size_t consumed = p + 1;
  auto param = [&](size_t i, int def) {
    return i < params.size() && params[i] >= 0 ? params[i] : def;
  };
  if (sgrMouse) {
    if (final != 'M' && final != 'm') return TStep::Invalid;
    // The final letter tells press from release, so here the button is known in both cases. ESC [
    // < 0 ; 10 ; 5 M is a left press in cell (9, 4).
    EmitMouse(param(0, 0), param(1, 1), param(2, 1), final == 'm', consumed);
    return TStep::Done;
  }
  // The modifiers are the second parameter: ESC [ 1 ; 5 A gives 5, thus Ctrl, and the key is
  // Ctrl+Up. A plain ESC [ A gets the default 1, no modifier.
  uint16_t state = ModifierState(param(1, 1)) | altState;
  if (const uint16_t key = CursorOrFunctionKey(final, state); key != kbNoKey) {
    EmitKey(key, 0, state, consumed);
    return TStep::Done;
  }
  if (final == 'Z') {
    EmitKey(kbShiftTab, 0, kbLeftShift | state, consumed);
    return TStep::Done;
  }
  if (final != '~' && final != '$' && final != '^' && final != '@') {
    // Focus reports, keypad 5 and the rest: nothing for the program.
    buffer_.erase(0, consumed);
    return TStep::Done;
  }
  const int code = param(0, 0);
  if (code == 200) {
    buffer_.erase(0, consumed);
    // From here on ParseOne collects raw bytes until the end mark, so keys and escape sequences
    // inside the paste are not interpreted.
    inPaste_ = true;
    paste_.clear();
    return TStep::Done;
  }
  if (code == 27) {
    // xterm's modifyOtherKeys form: CSI 27 ; mod ; char ~
    char32_t ch = char32_t(param(2, 0));
    // Characters that are keys are picked out before EmitChar, which would pass them on as text.
    // 27;2;9 has Shift and becomes kbShiftTab.
    if (ch == 9)
      EmitKey((state & kbShift) ? kbShiftTab : kbTab, 0, state, consumed);
    else if (ch == 13)
      EmitKey(kbEnter, 0, state, consumed);
    else if (ch == 27)
      EmitKey(kbEsc, 0, state, consumed);
    else if (ch == 127 || ch == 8)
      EmitKey(kbBack, 0, state, consumed);
    else if (ch >= 0x20)
      EmitChar(ch, state, consumed);
    else
      buffer_.erase(0, consumed);
    return TStep::Done;
  }
  if (final == '$') state |= kbLeftShift;
  // rxvt puts the modifier in the final byte: ESC [ 3 ^ is Ctrl+Del.
  if (final == '^') state |= kbCtrlShift;
  if (final == '@') state |= kbCtrlShift | kbLeftShift;
  uint16_t key = kbNoKey;
  int fkey = 0;
  if (!TildeKey(code, key, fkey)) {
    // An unknown code is consumed whole, or its digits would show up as typed text.
    buffer_.erase(0, consumed);
    return TStep::Done;
  }
  if (fkey != 0) {
    // rxvt reports Shift+F3..F10 as 25..34.
    if (code >= 25) state |= kbLeftShift;
    // state must be complete by now, since it selects the form of the key: 28 gives fkey 5 and
    // Shift, thus Shift+F5.
    EmitKey(FunctionKeyCode(fkey, state), 0, state, consumed);
    return TStep::Done;
  }
  EmitKey(EditKeyCode(key, state), 0, state, consumed);
  return TStep::Done;
}

// Takes the same start and alt as ParseCsi, but reads at most one modifier digit and one final
// byte.
TInputParser::TStep TInputParser::ParseSs3(size_t start, bool alt) {
  size_t p = start;
  if (p >= buffer_.size()) return TStep::NeedMore;
  uint16_t state = alt ? kbAltShift : 0;
  // Some terminals put the modifier before the final byte: ESC O 5 P.
  if (buffer_[p] >= '2' && buffer_[p] <= '9') {
    // The digit counts like xterm's parameter: '5' is 4 + 1, thus Ctrl. It adds to an Alt from a
    // leading ESC.
    state |= ModifierState(buffer_[p] - '0');
    ++p;
    if (p >= buffer_.size()) return TStep::NeedMore;
  }
  char final = buffer_[p];
  size_t consumed = p + 1;
  if (const uint16_t key = CursorOrFunctionKey(final, state); key != kbNoKey) {
    EmitKey(key, 0, state, consumed);
    return TStep::Done;
  }
  if (final == 'M') {
    // The keypad's Enter in application mode.
    EmitKey(kbEnter, 0, state, consumed);
    return TStep::Done;
  }
  // A well-formed but unknown key is swallowed. Any other byte gives Invalid, and ParseEscape then
  // falls back to Alt+O or a lone Esc.
  if (final >= 0x40 && final <= 0x7E) {
    buffer_.erase(0, consumed);
    return TStep::Done;
  }
  return TStep::Invalid;
}
