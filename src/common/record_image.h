// Fixed records of the data files kept as byte images with typed accessors, so that the bytes
// after a string's length survive a load-save round trip.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/stream.h"

class TRecordImage {
 public:
  explicit TRecordImage(size_t size) : bytes_(size, 0) {}
  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t>& Bytes() { return bytes_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  // A string[maxLen] at offset: a length byte and maxLen CP866 bytes. The length read is clamped
  // to maxLen; the text comes back as UTF-8.
  std::string GetString(size_t offset, size_t maxLen) const;
  // Writes the length byte and the characters only; the bytes after them stay as they were.
  // Text beyond maxLen characters is cut. Returns false when a character has no CP866 form.
  bool SetString(size_t offset, size_t maxLen, std::string_view utf8);

  uint16_t GetWord(size_t offset) const;
  void SetWord(size_t offset, uint16_t value);
  int16_t GetInt(size_t offset) const;
  void SetInt(size_t offset, int16_t value);
  Real GetReal(size_t offset) const;
  void SetReal(size_t offset, double value);

  void Read(TStream& stream) { stream.Read(bytes_.data(), bytes_.size()); }
  void Write(TStream& stream) const { stream.Write(bytes_.data(), bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};
