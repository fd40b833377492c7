// Decodes the bytes a terminal sends into key, mouse and paste events: UTF-8 characters,
// control characters, ESC-prefixed Alt keys, CSI and SS3 sequences of xterm, tmux/screen, rxvt
// and the Linux console (with xterm's modifier parameters), xterm mouse reports (SGR and the
// old byte form) and bracketed paste. Sequences of the terminfo entry can be added.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "framework/event.h"

class TInputParser {
 public:
  TInputParser();
  // Adds a sequence the terminal sends for a key (from its terminfo entry).
  void AddSequence(const std::string& bytes, uint16_t keyCode, uint16_t controlKeyState = 0);
  // Feeds bytes read from the terminal.
  void Feed(std::string_view bytes);
  // Takes the next complete event. A lone ESC (or an ESC sequence cut short) stays pending until
  // Flush() says no more bytes came within the Escape delay.
  bool Next(TEvent& event);
  // True while bytes wait that may still grow into a longer sequence.
  bool HasPartial() const { return !buffer_.empty(); }
  // The Escape delay has passed: what is pending is taken as it stands (ESC alone is kbEsc).
  void Flush();

 private:
  enum class TStep { Done, NeedMore, Invalid };
  TStep ParseOne(bool final);
  TStep ParseEscape(bool final);
  TStep ParseCsi(size_t start, bool alt);
  TStep ParseSs3(size_t start, bool alt);
  void EmitKey(uint16_t keyCode, char32_t ch, uint16_t state, size_t consumed);
  void EmitChar(char32_t ch, uint16_t state, size_t consumed);
  void EmitMouse(int code, int x, int y, bool release, size_t consumed);

  std::string buffer_;
  std::deque<TEvent> ready_;
  std::map<std::string, std::pair<uint16_t, uint16_t>> sequences_;
  bool inPaste_ = false;
  std::string paste_;
  uint8_t buttons_ = 0;
};
