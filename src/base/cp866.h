// Code page 866 at the file boundary: data-file string fields, reports, instruction and help
// files are CP866; everything in memory and on the screen is UTF-8.
#pragma once
#include <string>
#include <string_view>

// Decodes CP866 bytes to UTF-8 (all 256 codes, box drawing included).
std::string Cp866ToUtf8(std::string_view cp866);

// Encodes UTF-8 text to CP866. A character CP866 cannot hold (or malformed UTF-8) becomes '?'
// and, when ok is given, sets *ok to false.
std::string Utf8ToCp866(std::string_view utf8, bool* ok = nullptr);

// True when the code point has a CP866 form (input lines refuse characters that do not).
bool HasCp866(char32_t codePoint);
// The CP866 byte of a code point that has one; '?' otherwise.
unsigned char ToCp866(char32_t codePoint);
// The code point of a CP866 byte.
char32_t FromCp866(unsigned char byte);

// UTF-8 helpers used wherever text is measured or cut by characters rather than bytes.
size_t Utf8Length(std::string_view utf8);
std::u32string Utf8ToU32(std::string_view utf8);
std::string U32ToUtf8(std::u32string_view text);
