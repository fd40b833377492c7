/*
 * Turns the bytes of a help file into topics and topics back into bytes, applying matching rules
 * in both directions. Parse checks the header, the sizes and the checksum before it walks the body
 * with a TCursor; the topics go into a local list and reach the object only when everything has
 * passed, while Refuse leaves it empty. Encode sorts a copy of its input, checks it while writing,
 * then fills in the body size and seals the image last. Both sides keep topics in ascending
 * context order, because FindTopic searches by halves.
 */
#include "base/help_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "base/cp866.h"

namespace {

// Spelled as single characters so that no terminating zero is added: sizeof kMagic is exactly 8,
// which both the comparison and the writer rely on.
constexpr char kMagic[8] = {'Z', 'E', 'B', 'R', 'H', 'L', 'P', '\x1A'};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr size_t kMaxText = 255;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // One step for each bit of the index, lowest bit first, so Crc32 can take a whole byte with
    // one table lookup.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The value is inverted on entry and on exit, so passing an earlier result as crc continues that
// sum over further bytes. Empty data returns crc unchanged.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

bool IsPrintable(std::string_view cp866) {
  return std::none_of(cp866.begin(), cp866.end(), [](char ch) {
    // Without the unsigned cast, CP866 letters from 0x80 up would be negative where char is signed
    // and would be taken for control characters.
    const auto b = static_cast<unsigned char>(ch);
    return b < 0x20 || b == 0x7F;
  });
}

// A bounds-checked reader over the bytes of the file: every read past the end fails and
// leaves the cursor failed for good.
class TCursor {
 public:
  // The caller must give pos <= end <= bytes.size(); end is where reading stops, which may be
  // before the end of the span.
  TCursor(std::span<const uint8_t> bytes, size_t pos, size_t end)
      : bytes_(bytes), pos_(pos), end_(end) {}
  bool Ok() const { return ok_; }
  size_t Pos() const { return pos_; }
  bool Take(size_t n) {
    // Comparing n with what is left cannot overflow, as pos_ + n could; pos_ never passes end_, so
    // the unsigned difference is right. Take only checks, and the caller moves pos_.
    if (!ok_ || end_ - pos_ < n) return ok_ = false;
    return true;
  }
  uint8_t Byte() {
    if (!Take(1)) return 0;
    return bytes_[pos_++];
  }
  uint16_t Word() {
    if (!Take(2)) return 0;
    const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  // A length-prefixed CP866 string, decoded to UTF-8; *length receives its character count.
  std::string Text(size_t* length, bool* printable) {
    // If the length byte cannot be read, n is 0 but Take still fails because the cursor has
    // already failed. On failure *length and *printable keep their old values, so the caller must
    // initialise them.
    const size_t n = Byte();
    if (!Take(n)) return {};
    const std::string_view raw(reinterpret_cast<const char*>(bytes_.data()) + pos_, n);
    pos_ += n;
    *length = n;
    *printable = IsPrintable(raw);
    return Cp866ToUtf8(raw);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_;
  size_t end_;
  bool ok_ = true;
};

void PutWord(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Overwrites four bytes that must already exist at the offset, unlike PutWord, which appends.
void PutLong(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t GetLong(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The topic of a context in a list sorted by context, or nullptr.
const THelpTopic* FindTopic(const std::vector<THelpTopic>& topics, uint16_t context) {
  const auto it = std::lower_bound(topics.begin(), topics.end(), context,
                                   [](const THelpTopic& a, uint16_t c) { return a.Context < c; });
  return it != topics.end() && it->Context == context ? &*it : nullptr;
}

// Spans with the same start are not before each other, so Parse refuses a repeated start with this
// test.
bool RefBefore(const THelpCrossRef& a, const THelpCrossRef& b) {
  return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
}

}  // namespace

THelpFile::THelpFile() : error_("the help file cannot be opened") {}

THelpFile::THelpFile(std::span<const uint8_t> bytes) { Parse(bytes); }

void THelpFile::Refuse(const std::string& why) {
  status_ = TStatus::Damaged;
  error_ = why;
  topics_.clear();
}

// The order of the checks matters: the length is tested before header fields are read, and the
// sizes before the checksum is located from the end.
void THelpFile::Parse(std::span<const uint8_t> bytes) {
  topics_.clear();
  if (bytes.size() < kHeaderSize) return Refuse("the file is shorter than its header");
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return Refuse("not a help file (wrong magic)");
  }
  const uint16_t version = static_cast<uint16_t>(bytes[8] | bytes[9] << 8);
  if (version != kVersion) return Refuse("unknown help-file version " + std::to_string(version));
  const uint16_t topicCount = static_cast<uint16_t>(bytes[10] | bytes[11] << 8);
  const uint32_t bodySize = GetLong(&bytes[12]);
  // The body size includes the checksum, so 4 is the least possible: a file with no topics.
  if (bodySize < 4 || bodySize > kMaxFileSize - kHeaderSize) {
    return Refuse("impossible body size " + std::to_string(bodySize));
  }
  if (bytes.size() - kHeaderSize < bodySize) return Refuse("the file is truncated");
  if (bytes.size() - kHeaderSize > bodySize) return Refuse("bytes follow the end of the help file");
  const size_t crcAt = bytes.size() - 4;
  if (Crc32(bytes.data(), crcAt) != GetLong(&bytes[crcAt])) return Refuse("checksum mismatch");

  TCursor in(bytes, kHeaderSize, crcAt);
  std::vector<THelpTopic> topics;
  // The count is capped by what the body could hold, so a false one cannot reserve much memory:
  // even an empty topic takes 7 bytes, and a count of 65535 with a 600-byte body reserves only
  // 100.
  topics.reserve(std::min<size_t>(topicCount, bodySize / 6));
  for (int t = 0; t < topicCount; ++t) {
    THelpTopic topic;
    topic.Context = in.Word();
    if (!in.Ok()) break;
    // Strict ascent also rules out duplicate contexts and makes the list fit for FindTopic below.
    if (!topics.empty() && topic.Context <= topics.back().Context) {
      return Refuse("topic contexts out of order at " + std::to_string(topic.Context));
    }
    size_t length = 0;
    bool printable = true;
    topic.Title = in.Text(&length, &printable);
    if (!printable) return Refuse("control character in a title");
    const uint16_t lineCount = in.Word();
    std::vector<size_t> lengths;
    // Testing the cursor ends the loop at the first failed read instead of adding up to 65535
    // empty lines; the incomplete topic is refused further down.
    for (int i = 0; i < lineCount && in.Ok(); ++i) {
      topic.Lines.push_back(in.Text(&length, &printable));
      if (!printable) return Refuse("control character in a text line");
      lengths.push_back(length);
    }
    const uint16_t refCount = in.Word();
    for (int i = 0; i < refCount && in.Ok(); ++i) {
      THelpCrossRef ref;
      ref.Line = in.Word();
      ref.Column = in.Byte();
      ref.Length = in.Byte();
      ref.Target = in.Word();
      if (!in.Ok()) break;
      // The line index is tested first because it guards lengths[ref.Line]. In a line of 10
      // characters, column 7 with length 3 ends at 10 and passes, while length 4 is refused.
      if (ref.Line >= lineCount || ref.Length == 0 ||
          static_cast<size_t>(ref.Column) + ref.Length > lengths[ref.Line]) {
        return Refuse("cross-reference outside its line in topic " + std::to_string(topic.Context));
      }
      if (!topic.CrossRefs.empty()) {
        const THelpCrossRef& prev = topic.CrossRefs.back();
        // Touching spans are allowed: column 2 with length 3 covers 2 to 4, so the next one may
        // start at 5 but not at 4.
        if (!RefBefore(prev, ref) ||
            (prev.Line == ref.Line && prev.Column + prev.Length > ref.Column)) {
          return Refuse("cross-references out of order in topic " + std::to_string(topic.Context));
        }
      }
      topic.CrossRefs.push_back(ref);
    }
    if (!in.Ok()) return Refuse("a topic runs past the end of the file");
    topics.push_back(std::move(topic));
  }
  // Catches the break above, when the file ends before a topic's context.
  if (!in.Ok()) return Refuse("a topic runs past the end of the file");
  if (in.Pos() != crcAt) return Refuse("bytes left over after the last topic");

  // Targets need a second pass, since a reference may lead to a topic that comes later in the
  // file.
  for (const THelpTopic& topic : topics) {
    for (const THelpCrossRef& ref : topic.CrossRefs) {
      if (FindTopic(topics, ref.Target) == nullptr) {
        return Refuse("cross-reference in topic " + std::to_string(topic.Context) +
                      " leads to the missing topic " + std::to_string(ref.Target));
      }
    }
  }
  topics_ = std::move(topics);
  status_ = TStatus::Ok;
  error_.clear();
}

// The pointer leads into topics_, so it must not outlive this object.
const THelpTopic* THelpFile::GetTopic(uint16_t context) const {
  return FindTopic(topics_, context);
}

// On success *error is left untouched, so callers should test for an empty image; a successful one
// has at least 20 bytes.
std::vector<uint8_t> THelpFile::Encode(const std::vector<THelpTopic>& topicsIn,
                                       std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return std::vector<uint8_t>{};
  };
  std::vector<THelpTopic> topics = topicsIn;
  std::stable_sort(topics.begin(), topics.end(),
                   [](const THelpTopic& a, const THelpTopic& b) { return a.Context < b.Context; });
  // Contexts alone allow 65536 distinct topics, one more than the 16-bit count can hold.
  if (topics.size() > 0xFFFF) return fail("too many topics");
  for (size_t i = 1; i < topics.size(); ++i) {
    if (topics[i].Context == topics[i - 1].Context) {
      return fail("duplicate topic " + std::to_string(topics[i].Context));
    }
  }

  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  PutWord(out, kVersion);
  PutWord(out, static_cast<uint16_t>(topics.size()));
  out.resize(kHeaderSize);  // the body size is filled in at the end

  for (THelpTopic& topic : topics) {
    const std::string where = " in topic " + std::to_string(topic.Context);
    auto putText = [&](const std::string& utf8, std::string* why) {
      bool ok = true;
      const std::string cp866 = Utf8ToCp866(utf8, &ok);
      // The comma operator stores the reason first and then returns false.
      if (!ok) return *why = "a character CP866 cannot hold" + where, false;
      if (!IsPrintable(cp866)) return *why = "a control character" + where, false;
      if (cp866.size() > kMaxText) return *why = "a text longer than 255 characters" + where, false;
      out.push_back(static_cast<uint8_t>(cp866.size()));
      out.insert(out.end(), cp866.begin(), cp866.end());
      return true;
    };
    std::string why;
    PutWord(out, topic.Context);
    if (!putText(topic.Title, &why)) return fail(why);
    if (topic.Lines.size() > 0xFFFF) return fail("too many lines" + where);
    PutWord(out, static_cast<uint16_t>(topic.Lines.size()));
    for (const std::string& line : topic.Lines) {
      if (!putText(line, &why)) return fail(why);
    }
    // Once sorted, each span needs comparing only with the one before it; two spans with the same
    // start are caught there as overlapping.
    std::stable_sort(topic.CrossRefs.begin(), topic.CrossRefs.end(), RefBefore);
    if (topic.CrossRefs.size() > 0xFFFF) return fail("too many cross-references" + where);
    PutWord(out, static_cast<uint16_t>(topic.CrossRefs.size()));
    for (size_t i = 0; i < topic.CrossRefs.size(); ++i) {
      const THelpCrossRef& ref = topic.CrossRefs[i];
      // These fields are int here, so negatives are refused before the casts. Since putText has
      // limited the line to 255 bytes, column and length then fit in one byte each.
      if (ref.Line < 0 || static_cast<size_t>(ref.Line) >= topic.Lines.size() || ref.Column < 0 ||
          ref.Length < 1 ||
          static_cast<size_t>(ref.Column) + ref.Length > Utf8Length(topic.Lines[ref.Line])) {
        return fail("a cross-reference outside its line" + where);
      }
      if (i > 0) {
        const THelpCrossRef& prev = topic.CrossRefs[i - 1];
        if (prev.Line == ref.Line && prev.Column + prev.Length > ref.Column) {
          return fail("overlapping cross-references" + where);
        }
      }
      const bool known = FindTopic(topics, ref.Target) != nullptr;
      if (!known) {
        return fail("a cross-reference to the missing topic " + std::to_string(ref.Target) + where);
      }
      PutWord(out, static_cast<uint16_t>(ref.Line));
      out.push_back(static_cast<uint8_t>(ref.Column));
      out.push_back(static_cast<uint8_t>(ref.Length));
      PutWord(out, ref.Target);
    }
  }
  // The checksum's room is added before the size is computed, because the body size counts it:
  // with no topics the image is 20 bytes and the body 4.
  out.resize(out.size() + 4);
  if (out.size() > kMaxFileSize) return fail("the help file would exceed 1 MiB");
  PutLong(out, 12, static_cast<uint32_t>(out.size() - kHeaderSize));
  Seal(out);
  return out;
}

// Must run after every other change to the image, since the sum also covers the header. The old
// last four bytes do not affect it, so an edited image can be sealed again.
void THelpFile::Seal(std::vector<uint8_t>& image) {
  if (image.size() < 4) return;
  PutLong(image, image.size() - 4, Crc32(image.data(), image.size() - 4));
}
