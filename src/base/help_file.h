// The context-help file (zebrhl.hlp): its format, its parser and its writer.
//
// Format of the file (every number little-endian, all text CP866, one byte a character):
//
//   header, 16 bytes
//     magic       8 bytes   "ZEBRHLP" followed by the byte 0x1A
//     version     uint16    1
//     topicCount  uint16    number of topics
//     bodySize    uint32    bytes that follow the header, the checksum included; the file ends
//                           exactly there
//   topicCount topics, in strictly ascending order of their contexts
//     context     uint16    the help context the topic answers (a view's HelpCtx)
//     title       uint8 length, then the bytes
//     lineCount   uint16
//     lines       lineCount times: uint8 length, then the bytes (no line end)
//     refCount    uint16
//     refs        refCount times, in reading order (by line, then by column), never overlapping:
//                   line    uint16   index of the line, from 0
//                   column  uint8    first character of the marked span, from 0
//                   length  uint8    characters in the span, at least 1
//                   target  uint16   context of the topic the cross-reference leads to; a topic
//                                    of that context is in the same file
//   checksum      uint32    CRC-32 (the polynomial of zip and PNG) of every byte before it
//
// Text bytes are printable: no byte below 0x20 and no 0x7F. A cross-reference is a span of a
// text line: the span's characters are shown like any other text (a help window highlights them)
// and lead to the target topic.
//
// The parser works on the bytes of the whole file and takes nothing on trust: bytes that break any
// rule above (wrong magic or version, sizes that disagree, a truncated or over-long file, a
// checksum mismatch, a span outside its line, a target without a topic, contexts out of order)
// are refused as a whole with the Damaged status. A file that could not be read at all (the
// framework's help window reads it, ReadHelpFile) gives CannotOpen. A refused file has no topics,
// so GetTopic simply answers nullptr; nothing is ever read outside the given bytes.
//
// The file is written by tools/help_compiler from the readable source data/zebrhl.txt.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A marked span of a topic line that leads to another topic. Positions count characters of
// the decoded line (which is also its byte position in the file).
struct THelpCrossRef {
  int Line = 0;         // index into THelpTopic::Lines
  int Column = 0;       // first character of the span, from 0
  int Length = 0;       // characters in the span
  uint16_t Target = 0;  // help context of the topic it leads to
};

struct THelpTopic {
  uint16_t Context = 0;
  std::string Title;                     // UTF-8
  std::vector<std::string> Lines;        // UTF-8, without line ends
  std::vector<THelpCrossRef> CrossRefs;  // in reading order, not overlapping
};

class THelpFile {
 public:
  enum class TStatus { Ok, CannotOpen, Damaged };

  // The widest text line the help compiler lets through: a help window whose interior is this
  // wide shows every line whole.
  static constexpr int kTextWidth = 66;
  // Larger files are refused (the real one is a few tens of kilobytes); a reader need not read
  // more than one byte past this size to have them refused.
  static constexpr size_t kMaxFileSize = size_t{1} << 20;

  // A help file that could not be read: no topics, the CannotOpen status.
  THelpFile();
  // Parses the bytes of a whole help file, from its magic to its checksum.
  explicit THelpFile(std::span<const uint8_t> bytes);

  TStatus Status() const { return status_; }
  bool Ok() const { return status_ == TStatus::Ok; }
  // What was wrong with a refused file (for diagnostics; empty when Ok).
  const std::string& ErrorText() const { return error_; }

  // The topic of a help context, or nullptr when the file has none for it (or was refused).
  const THelpTopic* GetTopic(uint16_t context) const;
  const std::vector<THelpTopic>& Topics() const { return topics_; }

  // The file image of the topics (the writer half of the format, used by the help compiler).
  // The topics may come in any order; their cross-references are put in reading order. Returns
  // an empty image and sets *error when the topics break a rule of the format: a duplicate
  // context, a character CP866 cannot hold, a control character, a title or line longer than
  // 255 characters, a span outside its line or overlapping another, a target without a topic.
  static std::vector<uint8_t> Encode(const std::vector<THelpTopic>& topics, std::string* error);
  // Writes the checksum of an image, the CRC-32 of all its bytes but the last four, into those
  // four bytes, as Encode does (an image shorter than four bytes is left as it is).
  static void Seal(std::vector<uint8_t>& image);

 private:
  void Parse(std::span<const uint8_t> bytes);
  void Refuse(const std::string& why);

  TStatus status_ = TStatus::CannotOpen;
  std::string error_;
  std::vector<THelpTopic> topics_;  // ascending by context
};
