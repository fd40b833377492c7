/*
 * Builds a dialog from a page description, runs it modally and carries the entry strings in and
 * out through one flat transfer record. The strings are UTF-8 outside and CP866 in the record. The
 * remaining functions link a linear array position with an entry's text: EntryTextAt fills it,
 * ReadEntry parses it, StoreAt writes the value back, and EntryReadFailure explains a refusal.
 * Each of them chooses between integer and real by the kind of the array.
 */
#include "common/dialogs/matrix_page.h"

#include <algorithm>
#include <memory>

#include "base/cp866.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/entry_hint_line.h"
#include "common/dialogs/matrix_dialog.h"
#include "common/dialogs/matrix_entry_text.h"
#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/program.h"
#include "framework/static_text.h"

namespace {

// Entry i starts at byte i * 11 of the record, so entry 2 has its length at byte 22 and its
// characters from byte 23.
constexpr size_t kSlot = kMatrixEntryLength + 1;  // a length byte and the characters

}  // namespace

uint16_t RunMatrixPage(const TMatrixPage& page, std::vector<std::string>& texts, int focus,
                       const std::string& reason) {
  auto dialog = std::make_unique<TMatrixDialog>(page.Bounds, page.Title);
  for (const TMatrixPageText& text : page.Texts) {
    if (text.IsLabel) {
      dialog->Insert(new TLabel(text.Bounds, text.Text, nullptr));
    } else {
      dialog->Insert(new TStaticText(text.Bounds, text.Text));
    }
  }
  std::vector<TInputLine*> lines;
  for (const TMatrixPageEntry& entry : page.Entries) {
    auto* line = new TInputLine(entry.Input, kMatrixEntryLength);
    line->HelpCtx = entry.HelpCtx;
    dialog->Insert(line);
    lines.push_back(line);
    // The label comes after its line because it needs the pointer to the line it selects.
    if (!entry.Number.empty()) dialog->Insert(new TLabel(entry.NumberBounds, entry.Number, line));
  }
  for (const TMatrixPageButton& button : page.Buttons) {
    AddButton(*dialog, button.Bounds, button.Title, button.Command,
              button.IsDefault ? bfDefault : bfNormal, button.HelpCtx);
  }

  if (!page.HintBounds.Empty()) {
    auto* hint = new TEntryHintLine(page.HintBounds);
    for (size_t i = 0; i < lines.size(); ++i) hint->Add(lines[i], page.Entries[i].Hint);
    // A reason belongs to one particular entry, so it is dropped when `focus` names none, even
    // though the focus itself falls back to entry 0 below.
    if (!reason.empty() && focus >= 0 && focus < static_cast<int>(lines.size()))
      hint->SetReason(lines[size_t(focus)], reason);
    dialog->Insert(hint);
  }

  // Gives every line a string: missing ones start blank, surplus ones are dropped.
  texts.resize(lines.size());
  std::vector<unsigned char> record(lines.size() * kSlot, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string bytes = Utf8ToCp866(texts[i]);
    // Cutting after the conversion counts one byte to a character, so no character is split and
    // the length fits its slot.
    if (bytes.size() > size_t(kMatrixEntryLength)) bytes.resize(kMatrixEntryLength);
    record[i * kSlot] = static_cast<unsigned char>(bytes.size());
    bytes.copy(reinterpret_cast<char*>(&record[i * kSlot + 1]), bytes.size());
  }
  if (!lines.empty()) {
    if (focus < 0 || focus >= static_cast<int>(lines.size())) focus = 0;
    lines[size_t(focus)]->Select();
  }
  dialog->SetData(record.data());

  const uint16_t command = TProgram::Desktop->ExecView(dialog.get());
  // After cmCancel the typed changes are discarded, and the caller's strings keep what they held
  // before the run.
  if (command != cmCancel) {
    dialog->GetData(record.data());
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t length = record[i * kSlot];
      texts[i] = Cp866ToUtf8(
          std::string_view(reinterpret_cast<const char*>(&record[i * kSlot + 1]), length));
    }
  }
  return command;
}

std::string EntryReadFailure(const TArrayHandle& arr, const std::string& text,
                             const TMatrixPage& page) {
  const int width = page.HintBounds.B.X - page.HintBounds.A.X;
  // The maximum keeps a negative width from turning into a huge size_t. At width 0 the reason
  // comes without its opening words.
  return UnreadableReason(text, !arr.Absent() && arr->IsInteger(), size_t(std::max(width, 0)));
}

std::string EntryTextAt(const TArrayHandle& arr, int position, int decimals) {
  // With a Count() of 10, positions 1 to 8 are read as items 2 to 9, and position 9 already gives
  // "0".
  if (arr.Absent() || position < 1 || position + 1 >= arr->Count()) return kMissingEntryText;
  if (arr->IsInteger()) return IntegerEntryText(arr->IntItem(position + 1));
  return RealEntryText(arr->RealItem(position + 1), decimals);
}

// An absent array is read as real. Integers travel as double too, which holds every 16-bit value
// exactly.
bool ReadEntry(const TArrayHandle& arr, const std::string& text, double& value) {
  if (!arr.Absent() && arr->IsInteger()) {
    long integer = 0;
    if (!ReadIntegerEntry(text, integer)) return false;
    value = static_cast<double>(integer);
    return true;
  }
  return ReadRealEntry(text, value);
}

void StoreAt(const TArrayHandle& arr, int position, double value) {
  // Row 1 and column k address the element of linear position k, whatever the array's shape.
  if (!arr.Absent() && arr->IsInteger()) {
    // The cast relies on ReadEntry having held the value of an integer array within 16 bits.
    SetIntElem(1, position, static_cast<int16_t>(value), arr);
  } else {
    SetElem(1, position, value, arr);
  }
}
