/*
 * Checks a batch of students' data files against a teacher's key and looks for copied work.
 * TAnswerKey::Load computes each key file as if it were a student's, and For then picks the key
 * that belongs to a batch row. CompareWithKey writes its verdict and the first differing input
 * into the row, while FindCopies needs no key and compares the rows with one another. Load must
 * have succeeded before For is called.
 */
#include "cli/answer_key.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "base/message_options.h"
#include "base/number_chars.h"
#include "common/message_sink.h"

namespace fs = std::filesystem;

namespace {

// Limits both the differences listed in a verdict and the names in each list of copies.
constexpr size_t kDiffsShown = 3;

// The unsigned char parameter matters: tolower is undefined for the negative values that bytes of
// UTF-8 text can have as plain char.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A key file's messages: its errors on the error stream after its name, every question answered
// cmCancel, the notes left out, as for a student's file.
class TKeySink : public TMessageSink {
 public:
  TKeySink(const std::string& path, std::FILE* err) : path_(path), err_(err) {}
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override {
    if ((options & kMessageKindMask) == mfError) {
      std::fprintf(err_, "ключ %s: %s\n", path_.c_str(),
                   FlattenMessage(FormatStr(templ, args)).c_str());
    }
    return IsQuestion(options) ? cmCancel : cmOK;
  }

 private:
  // A reference, so the path given to the constructor must outlive the sink; Load passes key.Path,
  // declared before the sink in the same pass of the loop.
  const std::string& path_;
  std::FILE* err_;
};

// A scratch folder for the keys' reports, removed with everything in it.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "stroymeh-key-XXXXXX").string();
    if (ec) pattern = "/tmp/stroymeh-key-XXXXXX";
    // mkdtemp replaces the X's in the buffer itself. When it fails, path_ stays empty, which is
    // how Load learns that there is no folder.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TScratchFolder() {
    std::error_code ec;
    // The error_code form does not report a failed removal by throwing, which a destructor must
    // not do.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A number as short as it reads back: the teacher sees "-1.5", not "-1.5000000000".
std::string Shortest(double value) {
  // Tries more digits until the text reads back as the same double: -1.5 gives "-2" with one digit
  // and "-1.5" with two. Seventeen digits are enough for any finite double, so the loop needs no
  // more.
  std::string text;
  for (int digits = 1; digits <= 17; ++digits) {
    text = GeneralChars(value, digits);
    double back = 0;
    if (ReadNumberChars(text, back) == TNumberRead::Number && back == value) break;
  }
  return text;
}

bool WithinTolerance(double student, double key, int decimals, double percent) {
  // One unit of the last decimal place is always allowed, since a percentage of a key near zero
  // would allow almost nothing. With 2 decimals and 1 percent, a key of 200 allows 2, and a key of
  // 0 allows 0.01.
  const double floor = std::pow(10.0, -decimals);
  return std::fabs(student - key) <= std::max(std::fabs(key) * percent / 100, floor);
}

std::string Size(const TTaskArray& a) {
  return std::to_string(a.Rows) + "×" + std::to_string(a.Cols);
}

// Where element k (from 0) of the array stands, as the instructions count: "5,2" in a matrix, "3"
// in a vector, nothing for a single value.
std::string Position(const TTaskArray& a, size_t k) {
  if (a.Rows == 1 && a.Cols == 1) return {};
  if (a.Rows == 1 || a.Cols == 1) return " " + std::to_string(k + 1);
  // Values are taken row by row: with 5 columns, k = 11 gives " 3,2". The lower bound of 1
  // prevents a division by zero.
  const int cols = std::max(a.Cols, 1);
  return " " + std::to_string(int(k) / cols + 1) + "," + std::to_string(int(k) % cols + 1);
}

// Takes the key's arrays in order, matches them by name and describes the first difference; an
// empty string means none was found. Values are compared exactly, without the tolerance used for
// results.
std::string FirstInputDiff(const TKeyResults& student, const TKeyResults& key) {
  for (const TTaskArray& k : key.Inputs) {
    const auto s = std::find_if(student.Inputs.begin(), student.Inputs.end(),
                                [&](const TTaskArray& a) { return a.Name == k.Name; });
    if (s == student.Inputs.end()) return k.Name + ": нет";
    // Comparing the value counts as well keeps s->Values[i] within range in the loop below.
    if (s->Rows != k.Rows || s->Cols != k.Cols || s->Values.size() != k.Values.size())
      return k.Name + " размер " + Size(*s) + " ≠ " + Size(k);
    for (size_t i = 0; i < k.Values.size(); ++i) {
      if (s->Values[i] != k.Values[i])
        return k.Name + Position(k, i) + ": " + Shortest(s->Values[i]) + " ≠ " +
               Shortest(k.Values[i]);
    }
  }
  return {};
}

// The inputs as one string, header aside: equal strings are equal arrays.
std::string InputsKey(const TKeyResults& results) {
  std::string key;
  for (const TTaskArray& a : results.Inputs) {
    // The count written before the raw bytes fixes how many follow, so a byte that happens to
    // equal ";" cannot be taken for the end of an array.
    key += a.Name + "|" + std::to_string(a.Rows) + "x" + std::to_string(a.Cols) + "/" +
           std::to_string(a.Values.size()) + ":";
    // A value by its bits: equal bits, equal values (a text of each would cost a conversion).
    for (const double v : a.Values) key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key += ";";
  }
  return key;
}

// Built from the printed text, unlike InputsKey, so results that differ only beyond the printed
// digits count as alike.
std::string ResultsKey(const TKeyResults& results) {
  std::string key;
  for (const TKeyValue& v : results.Values) key += v.Name + "=" + v.Text() + ";";
  return key;
}

}  // namespace

bool TAnswerKey::Load(const std::string& path, std::FILE* err, std::string& error) {
  std::vector<std::string> files;
  std::error_code ec;
  // A path that does not exist also counts as a single file; its computation then fails and keys_
  // stays empty, which is reported at the end.
  single_ = !fs::is_directory(path, ec);
  if (single_) {
    files.push_back(path);
  } else {
    for (fs::directory_iterator entry(path, ec); !ec && entry != fs::directory_iterator();
         entry.increment(ec)) {
      if (Lower(entry->path().extension().string()) == ".dat")
        files.push_back(entry->path().string());
    }
    if (ec) {
      error = "не удалось прочитать папку ключа " + path + " (" + ec.message() + ")";
      return false;
    }
    // Directory order is unspecified. Sorting makes the order of keys_ repeatable, and For returns
    // the first match.
    std::sort(files.begin(), files.end());
  }
  TScratchFolder scratch;
  if (scratch.Path().empty()) {
    error = "не удалось создать временную папку для отчётов ключа";
    return false;
  }
  int serial = 0;
  for (const std::string& file : files) {
    TKeyTask key;
    key.Path = file;
    TKeySink sink(key.Path, err);
    TScopedSink scoped(&sink);
    // Numbered names keep the reports apart whatever the key files are called.
    const std::string report = scratch.Path() + "/" + std::to_string(++serial) + ".txt";
    const TComputeOutcome outcome = ComputeDataFile(file, report, key.Results);
    // A key file that fails is reported and skipped; Load fails only when none is left.
    if (outcome.Status != TComputeStatus::Computed) {
      std::fprintf(err, "ключ %s не рассчитан\n", file.c_str());
      continue;
    }
    key.Program = outcome.Program;
    keys_.push_back(std::move(key));
  }
  if (keys_.empty()) {
    error = "ключ " + path + ": не рассчитан ни один файл данных";
    return false;
  }
  return true;
}

// A single key file serves every row of its program, whatever the file names. With a folder, the
// same file name wins, ignoring case as Lower does, and only then the same group and surname. The
// program must match in each case.
const TKeyTask* TAnswerKey::For(const TBatchRow& row) const {
  if (row.Descriptor == nullptr) return nullptr;
  const auto sameProgram = [&](const TKeyTask& k) { return k.Program == row.Descriptor; };
  // front() relies on keys_ not being empty, which a successful Load ensures.
  if (single_) return sameProgram(keys_.front()) ? &keys_.front() : nullptr;
  const std::string name = Lower(fs::path(row.DataPath).filename().string());
  for (const TKeyTask& k : keys_) {
    if (sameProgram(k) && Lower(fs::path(k.Path).filename().string()) == name) return &k;
  }
  if (!row.Results.Loaded) return nullptr;
  for (const TKeyTask& k : keys_) {
    if (sameProgram(k) && k.Results.Group == row.Results.Group &&
        k.Results.Surname == row.Results.Surname)
      return &k;
  }
  return nullptr;
}

void CompareWithKey(TBatchRow& row, const TKeyTask* key, double tolerancePercent) {
  // No task of the complex, or one that could not be read: its status says so.
  if (row.Descriptor == nullptr || !row.Results.Loaded) return;
  if (key == nullptr) {
    row.Check = "нет ключа";
    return;
  }
  // Set before the status test, so that a row that was not computed still shows which input
  // differs.
  row.InputDiff = FirstInputDiff(row.Results, key->Results);
  if (row.Status != TComputeStatus::Computed) {
    row.Check = "не рассчитан";
    return;
  }
  std::vector<std::string> diffs;
  for (const TKeyValue& k : key->Results.Values) {
    const auto s = std::find_if(row.Results.Values.begin(), row.Results.Values.end(),
                                [&](const TKeyValue& v) { return v.Name == k.Name; });
    if (s == row.Results.Values.end()) {
      diffs.push_back(k.Name + " нет ≠ " + k.Text());
    } else if (!WithinTolerance(s->Value, k.Value, k.Decimals, tolerancePercent)) {
      diffs.push_back(k.Name + " " + s->Text() + " ≠ " + k.Text());
    }
  }
  // The loop above goes through the key's values only, so results that the key lacks are picked up
  // here.
  for (const TKeyValue& s : row.Results.Values) {
    const bool inKey = std::any_of(key->Results.Values.begin(), key->Results.Values.end(),
                                   [&](const TKeyValue& k) { return k.Name == s.Name; });
    if (!inKey) diffs.push_back(s.Name + " " + s.Text() + " ≠ нет");
  }
  // Notes are compared only when all values agree; an empty note is shown as "решение есть".
  if (row.Results.Note != key->Results.Note && diffs.empty())
    diffs.push_back((row.Results.Note.empty() ? "решение есть" : row.Results.Note) + " ≠ " +
                    (key->Results.Note.empty() ? "решение есть" : key->Results.Note));
  if (diffs.empty()) {
    row.Check = "совпадает";
    return;
  }
  row.Check = "отличается: ";
  for (size_t i = 0; i < std::min(diffs.size(), kDiffsShown); ++i)
    row.Check += (i > 0 ? ", " : "") + diffs[i];
  // Five differences give the first three and " и ещё 2".
  if (diffs.size() > kDiffsShown)
    row.Check += " и ещё " + std::to_string(diffs.size() - kDiffsShown);
}

void FindCopies(std::vector<TBatchRow>& rows) {
  // Rows of one program by their inputs, and the computed ones by their key results.
  using TGroups = std::map<std::pair<const TProgramDescriptor*, std::string>, std::vector<size_t>>;
  TGroups byInputs;
  TGroups byResults;
  std::vector<const std::vector<size_t>*> inputsGroup(rows.size(), nullptr);
  for (size_t i = 0; i < rows.size(); ++i) {
    const TBatchRow& row = rows[i];
    if (row.Descriptor == nullptr || !row.Results.Loaded) continue;
    byInputs[{row.Descriptor, InputsKey(row.Results)}].push_back(i);
    // Rows without result values would all share one empty key and be listed as copies of each
    // other.
    if (row.Status == TComputeStatus::Computed && !row.Results.Values.empty())
      byResults[{row.Descriptor, ResultsKey(row.Results)}].push_back(i);
  }
  // The pointers are taken once byInputs is complete, and it does not change afterwards. The
  // address of a group then serves as its identity when results are compared.
  for (const auto& entry : byInputs) {
    for (const size_t i : entry.second) inputsGroup[i] = &entry.second;
  }
  const auto name = [&](size_t i) { return fs::path(rows[i].DataPath).filename().string(); };
  // At most a few names each, and how many more: a folder of one task copied a thousand times
  // stays readable, and is listed in time proportional to its files.
  const auto list = [&](const std::vector<size_t>& group, size_t others, const auto& isOther,
                        const char* what, std::string& text) {
    size_t shown = 0;
    for (const size_t j : group) {
      if (shown == kDiffsShown) break;
      if (!isOther(j)) continue;
      text += (text.empty() ? "" : ", ") + name(j) + " (" + what + ")";
      ++shown;
    }
    // The caller supplies the total in others, because the loop stops early and cannot count the
    // rest.
    if (others > shown) text += " и ещё " + std::to_string(others - shown);
  };
  for (const auto& entry : byInputs) {
    for (const size_t i : entry.second) {
      // A row does not count itself, so a group of one has 0 others and adds nothing.
      list(
          entry.second, entry.second.size() - 1, [i](size_t j) { return j != i; }, "данные",
          rows[i].Copies);
    }
  }
  // Files of like results and other inputs: those of like inputs are named above already.
  for (const auto& entry : byResults) {
    // Counts how many rows of this results group come from each inputs group. If 5 rows share
    // results and 3 of them, the row itself included, share its inputs, 2 are left to name.
    std::map<const std::vector<size_t>*, size_t> sameInputs;
    for (const size_t j : entry.second) ++sameInputs[inputsGroup[j]];
    for (const size_t i : entry.second) {
      const std::vector<size_t>* own = inputsGroup[i];
      list(
          entry.second, entry.second.size() - sameInputs[own],
          [&](size_t j) { return inputsGroup[j] != own; }, "результаты", rows[i].Copies);
    }
  }
}
