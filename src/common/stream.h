// The data-file stream: a binary stream with an error state. A short read or a failed write sets
// the error; after that every read gives zeros and every write is ignored, so a loader reads on
// and checks Ok() (and its own consistency rules) once at the end.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/arrays.h"

class TStream {
 public:
  virtual ~TStream() = default;
  bool Ok() const { return ok_; }
  void SetError() { SetError(std::string()); }
  // Sets the error state with a short Russian reason for the loaders' messages; the first
  // error's reason is the one kept.
  void SetError(const std::string& reason);
  const std::string& ErrorReason() const { return reason_; }

  void Read(void* buffer, size_t size);  // zero-fills what it could not read
  void Write(const void* buffer, size_t size);
  uint8_t ReadByte();
  uint16_t ReadWord();  // little-endian
  int16_t ReadInt();
  Real ReadReal();  // the 6-byte form
  void WriteByte(uint8_t value);
  void WriteWord(uint16_t value);
  void WriteInt(int16_t value);
  void WriteReal(double value);
  // A length-prefixed string of raw bytes (the signature, Pascal strings).
  std::string ReadPascalString();
  void WritePascalString(std::string_view bytes);
  // True when every byte has been read (memory and file streams).
  virtual bool AtEnd() = 0;

 protected:
  virtual size_t DoRead(void* buffer, size_t size) = 0;
  virtual size_t DoWrite(const void* buffer, size_t size) = 0;

 private:
  bool ok_ = true;
  std::string reason_;
};

// A file stream in the manner of TDosStream. A file opened for reading is read in one go into
// memory on the first read (a file larger than any data file in pieces of that size), and the
// fields are taken from there; a created file is gathered in memory and written in large pieces.
class TFileStream : public TStream {
 public:
  enum TMode { stOpenRead, stCreate };
  // stOpenRead opens an existing file for reading; stCreate writes a temporary file in the same
  // folder that Close() renames over the name only when everything was written (file_replace.h:
  // through a symbolic link, keeping the old file's mode).
  TFileStream(const std::string& path, TMode mode);
  ~TFileStream() override;  // an unclosed created file is removed, never left half-written
  // Closes the file; for stCreate flushes and renames. Returns Ok() after that.
  bool Close();
  // The bytes of a file opened for reading not yet read, to its end.
  std::vector<uint8_t> ReadRest();
  bool AtEnd() override;

 protected:
  size_t DoRead(void* buffer, size_t size) override;
  size_t DoWrite(const void* buffer, size_t size) override;

 private:
  // Reads the next piece of the file into the buffer; false at the end of the file or on a
  // read error.
  bool Fill();
  // Writes the gathered bytes; false when the system refuses part of them.
  bool Flush();

  std::string path_;
  std::string target_;  // the file a created stream replaces: path_ with its links followed
  std::string tempPath_;
  TMode mode_;
  int fd_ = -1;
  size_t pieceSize_ = 0;  // the bytes one read asks for
  std::vector<uint8_t> buffer_;
  size_t bufferPos_ = 0;  // the next byte of buffer_ to read
};

// A stream over bytes in memory (tests, fuzz targets).
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}
  const std::vector<uint8_t>& Data() const { return data_; }
  bool AtEnd() override { return pos_ >= data_.size(); }

 protected:
  size_t DoRead(void* buffer, size_t size) override;
  size_t DoWrite(const void* buffer, size_t size) override;

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
};

// Put: the collection's stream form (type 50, Count, Limit, Delta, then each item with its type
// number and payload); an absent handle is written as the type number 0 alone.
void PutArray(TStream& stream, const TArrayHandle& handle);

enum class TArrayKind { Reals, Integers, Any };
// Get: reads one array into an absent handle. Refuses malformed data by setting the stream's
// error and leaving the handle absent: an unknown type number, Limit below Count, Count above
// 16380 or below 2, an item of another kind than the array's (the expected kind, or that of
// item 0 for Any), a nil item, truncation. A nil collection (type 0) leaves the handle absent
// with the stream still good; the loaders decide whether that is allowed.
void GetArray(TStream& stream, TArrayHandle& handle, TArrayKind kind);

// The data file's signature: a length-prefixed string of four ASCII letters.
void WriteSignature(TStream& stream, std::string_view signature);
// Reads the five bytes of a signature and gives the string they hold (length byte honoured); a
// length above four gives all five bytes, which match no signature.
std::string ReadSignature(TStream& stream);
