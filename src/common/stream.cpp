#include "common/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "base/regular_file.h"
#include "base/system_reason.h"
#include "common/file_replace.h"

namespace {

const char kShortRead[] = "файл короче, чем указано в нём";
const char kWriteFailed[] = "запись в файл не удалась";
const char kNotCollection[] = "на месте массива записан объект другого типа";
const char kBadCount[] = "число элементов массива вне пределов от 2 до 16380";
const char kLimitBelowCount[] = "ёмкость массива меньше числа его элементов";
const char kNilItem[] = "пустой элемент внутри массива";
const char kUnknownItem[] = "элемент массива неизвестного типа";
const char kWrongKind[] = "элементы массива не того вида";

}  // namespace

void TStream::SetError(const std::string& reason) {
  if (!ok_) return;
  ok_ = false;
  reason_ = reason;
}

void TStream::Read(void* buffer, size_t size) {
  if (size == 0) return;
  const size_t got = ok_ ? DoRead(buffer, size) : 0;
  if (got < size) {
    std::memset(static_cast<char*>(buffer) + got, 0, size - got);
    SetError(kShortRead);
  }
}

void TStream::Write(const void* buffer, size_t size) {
  if (!ok_ || size == 0) return;
  if (DoWrite(buffer, size) < size) SetError(kWriteFailed);
}

uint8_t TStream::ReadByte() {
  uint8_t b = 0;
  Read(&b, 1);
  return b;
}

uint16_t TStream::ReadWord() {
  uint8_t b[2];
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int16_t TStream::ReadInt() { return static_cast<int16_t>(ReadWord()); }

Real TStream::ReadReal() {
  uint8_t b[6];
  Read(b, 6);
  return RealFromBytes(b);
}

void TStream::WriteByte(uint8_t value) { Write(&value, 1); }

void TStream::WriteWord(uint16_t value) {
  const uint8_t b[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
  Write(b, 2);
}

void TStream::WriteInt(int16_t value) { WriteWord(static_cast<uint16_t>(value)); }

void TStream::WriteReal(double value) {
  const std::array<uint8_t, 6> b = RealToBytes(value);
  Write(b.data(), b.size());
}

std::string TStream::ReadPascalString() {
  const uint8_t length = ReadByte();
  std::string s(length, '\0');
  Read(s.data(), length);
  return s;
}

void TStream::WritePascalString(std::string_view bytes) {
  const size_t length = std::min<size_t>(bytes.size(), 255);
  WriteByte(static_cast<uint8_t>(length));
  Write(bytes.data(), length);
}

// ---------------------------------------------------------------------------------------------

namespace {

// The largest piece read or written at once: more than any data file of the four programs
// holds, so that a data file is read with one system call, while a damaged file of any size
// costs no more memory than this.
constexpr size_t kLargestPiece = size_t{4} << 20;
// The piece of a created file gathered before it is written.
constexpr size_t kWritePiece = size_t{64} << 10;

}  // namespace

TFileStream::TFileStream(const std::string& path, TMode mode) : path_(path), mode_(mode) {
  if (mode == stOpenRead) {
    // A FIFO or a device under a data file's name is refused, never waited for.
    int error = 0;
    fd_ = OpenRegularFile(path, error);
    struct stat st;
    if (fd_ >= 0 && fstat(fd_, &st) != 0) {
      error = errno;
      close(fd_);
      fd_ = -1;
    }
    if (fd_ < 0) {
      SetError(SystemReason(error));
    } else {
      // The whole file and one byte more: a file that has grown since is not cut at its old
      // size, and even an empty one is asked for a byte.
      pieceSize_ =
          std::min<size_t>(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1, kLargestPiece);
    }
  } else {
    int error = 0;
    fd_ = CreateReplacement(path, target_, tempPath_, error);
    if (fd_ < 0) SetError(SystemReason(error));
  }
  if (fd_ < 0) SetError("файл не удалось открыть");
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) close(fd_);
  if (!tempPath_.empty()) unlink(tempPath_.c_str());
}

bool TFileStream::Close() {
  if (fd_ < 0) return Ok();
  if (mode_ == stCreate) {
    // The data reach the disk before the name is given to them, so the name always holds either
    // the old file or the whole new one.
    if (Ok() && !Flush()) SetError(kWriteFailed);
    if (Ok() && fsync(fd_) != 0) SetError(SystemReason(errno));
    if (close(fd_) != 0) SetError(SystemReason(errno));
    fd_ = -1;
    int error = 0;
    if (Ok() && !CommitReplacement(tempPath_, target_, error)) SetError(SystemReason(error));
    if (Ok()) tempPath_.clear();  // renamed: nothing to remove
    if (!tempPath_.empty()) {
      unlink(tempPath_.c_str());
      tempPath_.clear();
    }
  } else {
    close(fd_);
    fd_ = -1;
  }
  return Ok();
}

bool TFileStream::AtEnd() {
  if (fd_ < 0 || mode_ != stOpenRead) return true;
  return bufferPos_ >= buffer_.size() && !Fill();
}

std::vector<uint8_t> TFileStream::ReadRest() {
  std::vector<uint8_t> rest;
  while (!AtEnd()) {
    rest.insert(rest.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(bufferPos_),
                buffer_.end());
    bufferPos_ = buffer_.size();
  }
  return rest;
}

bool TFileStream::Fill() {
  // One read: a regular file gives everything asked for up to its end; anything that gives
  // less (a pipe) is read on by the next Fill.
  buffer_.resize(pieceSize_);
  ssize_t n;
  do {
    n = read(fd_, buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  buffer_.resize(n > 0 ? static_cast<size_t>(n) : 0);  // the end of the file, or an error
  bufferPos_ = 0;
  return !buffer_.empty();
}

size_t TFileStream::DoRead(void* buffer, size_t size) {
  if (fd_ < 0 || mode_ != stOpenRead) return 0;
  size_t done = 0;
  while (done < size) {
    if (bufferPos_ >= buffer_.size() && !Fill()) break;
    const size_t n = std::min(size - done, buffer_.size() - bufferPos_);
    std::memcpy(static_cast<char*>(buffer) + done, buffer_.data() + bufferPos_, n);
    bufferPos_ += n;
    done += n;
  }
  return done;
}

bool TFileStream::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A full disk or a file-size limit (SIGXFSZ is ignored): the system's reason is kept.
      SetError(SystemReason(n < 0 ? errno : ENOSPC));
      break;
    }
    done += static_cast<size_t>(n);
  }
  const bool complete = done == buffer_.size();
  buffer_.clear();
  return complete;
}

size_t TFileStream::DoWrite(const void* buffer, size_t size) {
  if (fd_ < 0 || mode_ != stCreate) return 0;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  buffer_.insert(buffer_.end(), bytes, bytes + size);
  if (buffer_.size() >= kWritePiece && !Flush()) return 0;
  return size;
}

// ---------------------------------------------------------------------------------------------

size_t TMemoryStream::DoRead(void* buffer, size_t size) {
  const size_t n = pos_ < data_.size() ? std::min(size, data_.size() - pos_) : 0;
  if (n > 0) std::memcpy(buffer, data_.data() + pos_, n);
  pos_ += n;
  return n;
}

size_t TMemoryStream::DoWrite(const void* buffer, size_t size) {
  if (data_.size() < pos_ + size) data_.resize(pos_ + size);
  std::memcpy(data_.data() + pos_, buffer, size);
  pos_ += size;
  return size;
}

// ---------------------------------------------------------------------------------------------

void PutArray(TStream& stream, const TArrayHandle& handle) {
  if (handle.Absent()) {
    stream.WriteWord(0);
    return;
  }
  const TArray& arr = *handle;
  stream.WriteWord(kCollectionType);
  stream.WriteInt(static_cast<int16_t>(arr.Count()));
  stream.WriteInt(static_cast<int16_t>(arr.Limit()));
  stream.WriteInt(static_cast<int16_t>(arr.Delta()));
  for (int i = 0; i < arr.Count(); ++i) {
    if (arr.IsInteger()) {
      stream.WriteWord(kIntegerItemType);
      stream.WriteInt(arr.IntItem(i));
    } else {
      stream.WriteWord(kRealItemType);
      stream.WriteReal(arr.RealItem(i));
    }
  }
}

void GetArray(TStream& stream, TArrayHandle& handle, TArrayKind kind) {
  handle.Arr.reset();
  const uint16_t type = stream.ReadWord();
  if (!stream.Ok() || type == 0) return;  // a nil collection, or nothing there at all
  if (type != kCollectionType) {
    stream.SetError(kNotCollection);
    return;
  }
  const int count = stream.ReadInt();
  const int limit = stream.ReadInt();
  const int delta = stream.ReadInt();
  if (!stream.Ok()) return;
  if (count < 2 || count > kMaxArrayItems) {
    stream.SetError(kBadCount);
    return;
  }
  if (limit < count) {
    stream.SetError(kLimitBelowCount);
    return;
  }
  bool isInteger = kind == TArrayKind::Integers;
  auto arr = std::make_unique<TArray>(isInteger, limit, delta);
  arr->Reserve(count);
  for (int i = 0; i < count; ++i) {
    const uint16_t itemType = stream.ReadWord();
    if (!stream.Ok()) return;
    if (itemType == 0) {
      stream.SetError(kNilItem);
      return;
    }
    if (itemType != kRealItemType && itemType != kIntegerItemType) {
      stream.SetError(kUnknownItem);
      return;
    }
    const bool integerItem = itemType == kIntegerItemType;
    if (i == 0 && kind == TArrayKind::Any) {
      isInteger = integerItem;
      arr = std::make_unique<TArray>(isInteger, limit, delta);
      arr->Reserve(count);
    }
    if (integerItem != isInteger) {
      stream.SetError(kWrongKind);
      return;
    }
    if (integerItem) {
      arr->AppendInt(stream.ReadInt());
    } else {
      arr->AppendReal(stream.ReadReal());
    }
    if (!stream.Ok()) return;
  }
  handle.Arr = std::move(arr);
}

void WriteSignature(TStream& stream, std::string_view signature) {
  stream.WritePascalString(signature);
}

std::string ReadSignature(TStream& stream) {
  uint8_t bytes[5];
  stream.Read(bytes, sizeof bytes);
  if (bytes[0] > 4) return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
  return std::string(reinterpret_cast<const char*>(bytes) + 1, bytes[0]);
}
