// Get of an array from any bytes: it either refuses them cleanly or gives an array that keeps
// every promise a loader relies on, writes back as the same stream form and can be addressed
// and grown safely.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/errors.h"
#include "common/message_sink.h"
#include "common/stream.h"
#include "fuzz_support.h"

namespace {

// The bytes Put writes equal those Get read, but for reals whose exponent byte is 0: those are
// zero whatever their other bytes hold, and are written back as six zero bytes.
void CheckWrittenBack(const std::vector<uint8_t>& in, const TArrayHandle& h) {
  TMemoryStream out;
  PutArray(out, h);
  const std::vector<uint8_t>& o = out.Data();
  Require(o.size() <= in.size());
  size_t pos = 8;
  Require(std::equal(o.begin(), o.begin() + pos, in.begin()));
  const size_t payload = h->IsInteger() ? 2 : 6;
  for (int i = 0; i < h->Count(); ++i) {
    Require(o[pos] == in[pos] && o[pos + 1] == in[pos + 1]);
    pos += 2;
    const bool zeroReal = !h->IsInteger() && in[pos] == 0;
    for (size_t b = 0; b < payload; ++b) Require(o[pos + b] == (zeroReal ? 0 : in[pos + b]));
    pos += payload;
  }
  Require(pos == o.size());
}

int Clamp(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void Address(int i, int j, const TArrayHandle& h) {
  try {
    (void)GetElem(i, j, h);
    SetElem(i, j, 1.5, h);
  } catch (const TApplicationEnd&) {
  }
}

void Exercise(const std::vector<uint8_t>& in, TArrayKind kind) {
  TMemoryStream stream(in);
  TArrayHandle h;
  GetArray(stream, h, kind);
  if (!stream.Ok() || h.Absent()) {
    Require(h.Absent());
    return;
  }
  Require(h->Count() >= 2 && h->Count() <= kMaxArrayItems && h->Limit() >= h->Count());
  Require(kind == TArrayKind::Any || h->IsInteger() == (kind == TArrayKind::Integers));
  CheckWrittenBack(in, h);

  const int64_t rows = h->Rows();
  const int64_t cols = h->Cols();
  const int64_t probes[] = {-1, 0, 1, 2, rows - 1, rows, rows + 1, cols, cols + 1};
  for (int64_t i : probes) {
    for (int64_t j : probes) Address(Clamp(i), Clamp(j), h);
  }
  // The input drivers repair a damaged array with EnsureArray before it is entered.
  const int newRows = rows > 0 && rows < 60 ? rows + 1 : 3;
  const int newCols = cols > 0 && cols < 60 ? cols : 2;
  if (EnsureArray(h, newRows, newCols, h->IsInteger(), h->Delta())) {
    Require(h->Count() == newRows * newCols + 2 && h->Limit() >= h->Count());
    Address(newRows, newCols, h);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TQuietSink sink;
  SetMessageSink(&sink);
  const std::vector<uint8_t> in(data, data + size);
  Exercise(in, TArrayKind::Any);
  Exercise(in, TArrayKind::Reals);
  Exercise(in, TArrayKind::Integers);
  return 0;
}
