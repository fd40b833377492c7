/*
 * Reads and writes typed fields at byte offsets of one record image. Each access checks that the
 * whole field lies inside the record before touching a byte; numbers are stored low byte first,
 * and text is converted between UTF-8 and CP866 on the way.
 */
#include "common/record_image.h"

#include <algorithm>
#include <stdexcept>

#include "base/cp866.h"

namespace {

// A field outside the record is a fault of the program's record layout, not of the data.
void CheckField(size_t offset, size_t width, size_t size) {
  // Subtracting instead of adding offset and width avoids wraparound. In a record of 10 bytes,
  // offset 8 takes width 2 but not 3.
  if (offset > size || width > size - offset) {
    throw std::out_of_range("record field outside its record");
  }
}

}  // namespace

std::string TRecordImage::GetString(size_t offset, size_t maxLen) const {
  CheckField(offset, maxLen + 1, bytes_.size());
  const size_t length = std::min<size_t>(bytes_[offset], maxLen);
  return Cp866ToUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset + 1, length));
}

bool TRecordImage::SetString(size_t offset, size_t maxLen, std::string_view utf8) {
  CheckField(offset, maxLen + 1, bytes_.size());
  bool ok = true;
  std::string cp866 = Utf8ToCp866(utf8, &ok);
  if (!ok) return false;
  // Cut after conversion, when one byte is one character; cutting the UTF-8 could split a letter.
  // The length must fit its single byte, so maxLen may be at most 255.
  if (cp866.size() > maxLen) cp866.resize(maxLen);
  bytes_[offset] = static_cast<uint8_t>(cp866.size());
  std::copy(cp866.begin(), cp866.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset) + 1);
  return true;
}

uint16_t TRecordImage::GetWord(size_t offset) const {
  CheckField(offset, 2, bytes_.size());
  return static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

void TRecordImage::SetWord(size_t offset, uint16_t value) {
  CheckField(offset, 2, bytes_.size());
  bytes_[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
}

int16_t TRecordImage::GetInt(size_t offset) const { return static_cast<int16_t>(GetWord(offset)); }

void TRecordImage::SetInt(size_t offset, int16_t value) {
  SetWord(offset, static_cast<uint16_t>(value));
}

Real TRecordImage::GetReal(size_t offset) const {
  CheckField(offset, 6, bytes_.size());
  return RealFromBytes(bytes_.data() + offset);
}

void TRecordImage::SetReal(size_t offset, double value) {
  CheckField(offset, 6, bytes_.size());
  // An overflow or NaN throws here, before the old field is changed.
  const std::array<uint8_t, 6> b = RealToBytes(value);
  std::copy(b.begin(), b.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}
