/*
 * Converts text between CP866 bytes, UTF-8 and code points. kUpperHalf gives the code point of a
 * byte from 0x80 up, and kReverse is computed from it, so the two directions cannot disagree;
 * codes below 0x80 are the same on both sides and bypass the tables. The string functions loop
 * over AppendUtf8 and DecodeUtf8, and what does not decode becomes U+FFFD, which has no CP866 byte
 * and so ends as '?'.
 */
#include "base/cp866.h"

#include <array>

namespace {

// The upper half of code page 866: Cyrillic letters, box drawing, and a few signs.
constexpr std::array<char32_t, 128> kUpperHalf = {
    // 0x80..0x9F: А..Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0..0xAF: а..п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F,
    // 0xB0..0xDF: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0..0xEF: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
    // 0xF0..0xFF
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x2116, 0x00A4, 0x25A0, 0x00A0};

// The upper half's code points all lie below U+25A1: a direct table by code point, built at
// compile time, 0 where code page 866 has no such character.
constexpr char32_t kReverseEnd = 0x25A1;
constexpr auto kReverse = [] {
  std::array<unsigned char, kReverseEnd> table{};
  // 0x80 + i is never 0, which leaves 0 free to mean "no such character". U+2116 stands at index
  // 0x7C, so kReverse[0x2116] becomes 0xFC. An entry at or above kReverseEnd would stop the
  // compilation.
  for (int i = 0; i < 128; ++i) table[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
  return table;
}();

// The CP866 byte of a code point of 0x80 and above, 0 when it has none.
constexpr unsigned char UpperByte(char32_t codePoint) {
  // Gives 0 for ASCII as well, so callers must deal with code points below 0x80 themselves.
  return codePoint < kReverseEnd ? kReverse[codePoint] : 0;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Malformed input gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  int length;
  char32_t c;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // A sequence cut short by the end of the text takes all that is left with it as one U+FFFD; the
  // test also keeps the reads below inside the text.
  if (pos + length > text.size()) {
    pos = text.size();
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      // Stops on the offending byte so that it is decoded afresh: E2 41 with more text after it
      // gives U+FFFD and then "A". i is at least 1, so pos still advances and the callers' loops
      // end.
      pos += i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  pos += length;
  // Refuses a value written in more bytes than it needs: C1 81 decodes to 0x41, below the minimum
  // of 0x80 for two bytes. pos is already past the whole sequence.
  const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

}  // namespace

char32_t FromCp866(unsigned char byte) { return byte < 0x80 ? byte : kUpperHalf[byte - 0x80]; }

bool HasCp866(char32_t codePoint) { return codePoint < 0x80 || UpperByte(codePoint) != 0; }

unsigned char ToCp866(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  const unsigned char byte = UpperByte(codePoint);
  return byte != 0 ? byte : '?';
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  // Two bytes fit a Cyrillic letter; box drawing takes three, so the string may still grow.
  out.reserve(cp866.size() * 2);
  for (const char ch : cp866) AppendUtf8(out, FromCp866(static_cast<unsigned char>(ch)));
  return out;
}

// *ok is only ever set to false here, so the caller sets it to true beforehand.
std::string Utf8ToCp866(std::string_view utf8, bool* ok) {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const auto first = static_cast<unsigned char>(utf8[pos]);
    if (first < 0x80) {
      out += static_cast<char>(first);
      ++pos;
      continue;
    }
    const char32_t c = DecodeUtf8(utf8, pos);
    const unsigned char byte = UpperByte(c);
    if (byte == 0) {
      out += '?';
      if (ok) *ok = false;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

// Malformed input counts one for each U+FFFD, so the result equals the length of Utf8ToU32.
size_t Utf8Length(std::string_view utf8) {
  size_t count = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    DecodeUtf8(utf8, pos);
    ++count;
  }
  return count;
}

std::u32string Utf8ToU32(std::string_view utf8) {
  std::u32string out;
  size_t pos = 0;
  while (pos < utf8.size()) out += DecodeUtf8(utf8, pos);
  return out;
}

std::string U32ToUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}
