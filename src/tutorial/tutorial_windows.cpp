/*
 * Builds the tutorial's dialogs from a few shared helpers that make a centred dialog and insert
 * static text, labelled input lines and a button pair. Windows with input are finished the same
 * way: the matching initial-values function fills a record, SetData hands it to the dialog, and
 * Select puts the focus on the first control. The controls are inserted in the order of the
 * record's fields, and their sizes agree with those fields, so a change to one side needs the same
 * change on the other. The finished dialog comes from new and passes to the caller.
 */
#include "tutorial/tutorial_windows.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/cp866.h"
#include "base/message_options.h"
#include "framework/button.h"
#include "framework/check_boxes.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/radio_buttons.h"
#include "framework/static_text.h"
#include "tutorial/tutorial_texts.h"

namespace text = tutorial_text;

namespace {

// Writes a string field of a transfer record: the length byte and the CP866 characters, cut to
// the field's maximum.
template <size_t N>
void PutString(uint8_t (&field)[N], const std::string& utf8) {
  // The records are declared without initial values, so the clearing also gives the bytes behind
  // the text a definite value of zero.
  std::memset(field, 0, N);
  std::string bytes = Utf8ToCp866(utf8);
  // One byte of the field is the length, so Line2 with its 11 bytes holds at most 10 characters.
  // The cut is made after the conversion to CP866, where a character is one byte, so no character
  // can be split.
  size_t len = std::min(bytes.size(), N - 1);
  field[0] = uint8_t(len);
  std::memcpy(field + 1, bytes.data(), len);
}

void PutWord(uint8_t (&field)[2], uint16_t value) {
  // Low byte first, whatever the byte order of the machine: 7 is stored as 07 00.
  field[0] = uint8_t(value & 0xFF);
  field[1] = uint8_t(value >> 8);
}

TDialog* NewTutorialDialog(int width, int height) {
  // The rectangle gives only the size; ofCentered settles the position.
  auto* dialog = new TDialog(TRect(0, 0, width, height), text::kCaption);
  dialog->Options |= ofCentered;
  return dialog;
}

void AddText(TDialog* dialog, const TRect& bounds, const char* body) {
  dialog->Insert(new TStaticText(bounds, body));
}

// The label is given the pointer to its line, so the line has to be made first. The line is
// returned so that a builder can select it once the window is complete.
TInputLine* AddLine(TDialog* dialog, const TRect& lineBounds, int maxLen, const TRect& labelBounds,
                    const char* label) {
  auto* line = new TInputLine(lineBounds, maxLen);
  dialog->Insert(line);
  dialog->Insert(new TLabel(labelBounds, label, line));
  return line;
}

// "Продолжить" and "Вернуться" with the top of the pair on row y.
void AddGoOnGoBack(TDialog* dialog, int y) {
  // The caller tells the two choices apart by the command that ends the window: cmOK goes on,
  // cmYes goes back.
  dialog->Insert(new TButton(TRect(10, y, 27, y + 2), text::kGoOn, cmOK, bfDefault));
  dialog->Insert(new TButton(TRect(41, y, 58, y + 2), text::kGoBack, cmYes, bfNormal));
}

}  // namespace

TInputLinesRecord FirstInputLinesRecord() {
  TInputLinesRecord record;
  // The cut is counted in characters, so it is made in UTF-32: a Cyrillic letter takes two bytes
  // in UTF-8, and substr on those bytes could stop in the middle of one. A shorter sentence is
  // taken whole.
  std::u32string sentence = Utf8ToU32(text::kSampleSentence);
  PutString(record.Line1, U32ToUtf8(sentence.substr(0, 50)));
  // An empty string still has to be written, because the record starts with undefined bytes.
  PutString(record.Line2, "");
  PutString(record.Line3, "");
  return record;
}

TInputLinesRecord SecondInputLinesRecord() {
  TInputLinesRecord record = FirstInputLinesRecord();
  PutString(record.Line2, text::kSecondLineValue);
  PutString(record.Line3, text::kThirdLineValue);
  return record;
}

TClustersRecord InitialClustersRecord() {
  TClustersRecord record;
  // Items count from 0, so 1 is the second one, kPrinter.
  PutWord(record.Radio, 1);
  // 7 is binary 111: bits 0, 1 and 2, one for each of the three boxes.
  PutWord(record.Check, 7);
  return record;
}

TDialog* NewOpeningWindow() {
  TDialog* dialog = NewTutorialDialog(42, 21);
  AddText(dialog, TRect(4, 1, 38, 11), text::kOpeningAbout);
  AddText(dialog, TRect(2, 11, 40, 20), text::kOpeningEscape);
  return dialog;
}

TDialog* NewButtonsLesson() {
  TDialog* dialog = NewTutorialDialog(75, 22);
  AddText(dialog, TRect(3, 1, 73, 5), text::kLessonTitle);
  AddText(dialog, TRect(3, 5, 73, 7), text::kButtonsWhat);
  AddText(dialog, TRect(3, 7, 73, 9), text::kButtonsActive);
  AddText(dialog, TRect(3, 9, 73, 12), text::kButtonsTab);
  AddText(dialog, TRect(3, 12, 73, 16), text::kButtonsPress);
  AddText(dialog, TRect(3, 16, 73, 19), text::kButtonsTask);
  auto* first = new TButton(TRect(10, 20, 25, 22), text::kFirstButton, cmOK, bfNormal);
  dialog->Insert(first);
  dialog->Insert(new TButton(TRect(51, 20, 66, 22), text::kSecondButton, cmYes, bfDefault));
  // The focus goes to the first button although the second is the default, so the lesson opens
  // with the two roles on different buttons.
  first->Select();
  return dialog;
}

TDialog* NewFirstInputLinesWindow() {
  TDialog* dialog = NewTutorialDialog(72, 23);
  AddText(dialog, TRect(3, 1, 70, 2), text::kHeading);
  // The limits 50, 10 and 20 of the three lines are the record's field sizes 51, 11 and 21 less
  // the length byte.
  TInputLine* line1 = AddLine(dialog, TRect(21, 2, 70, 3), 50, TRect(3, 2, 18, 3), text::kLabel1);
  AddText(dialog, TRect(3, 3, 70, 6), text::kLinesActive);
  AddText(dialog, TRect(3, 6, 68, 9), text::kLinesTab);
  AddText(dialog, TRect(3, 9, 71, 12), text::kLinesCursor);
  AddText(dialog, TRect(3, 12, 71, 16), text::kLinesHidden);
  AddText(dialog, TRect(3, 15, 71, 17), text::kLinesScroll);
  AddText(dialog, TRect(3, 17, 71, 19), text::kLinesTask);
  AddLine(dialog, TRect(20, 19, 30, 20), 10, TRect(3, 19, 18, 20), text::kLabel2);
  AddLine(dialog, TRect(51, 19, 69, 20), 20, TRect(34, 19, 49, 20), text::kLabel3);
  AddGoOnGoBack(dialog, 21);
  TInputLinesRecord record = FirstInputLinesRecord();
  dialog->SetData(&record);
  line1->Select();
  return dialog;
}

TDialog* NewSecondInputLinesWindow() {
  TDialog* dialog = NewTutorialDialog(69, 22);
  AddText(dialog, TRect(3, 1, 68, 2), text::kHeading);
  TInputLine* line1 = AddLine(dialog, TRect(21, 2, 67, 3), 50, TRect(3, 2, 18, 3), text::kLabel1);
  AddText(dialog, TRect(3, 3, 68, 6), text::kEditDelete);
  AddText(dialog, TRect(3, 6, 68, 10), text::kEditReplace);
  AddText(dialog, TRect(3, 10, 68, 14), text::kEditTaskNumber);
  AddText(dialog, TRect(3, 14, 68, 18), text::kEditTaskFile);
  AddLine(dialog, TRect(20, 17, 30, 18), 10, TRect(3, 17, 18, 18), text::kLabel2);
  AddLine(dialog, TRect(51, 17, 67, 18), 20, TRect(34, 17, 49, 18), text::kLabel3);
  AddGoOnGoBack(dialog, 19);
  TInputLinesRecord record = SecondInputLinesRecord();
  dialog->SetData(&record);
  line1->Select();
  return dialog;
}

TDialog* NewClustersWindow() {
  TDialog* dialog = NewTutorialDialog(73, 23);
  AddText(dialog, TRect(3, 1, 71, 4), text::kClustersWhat);
  AddText(dialog, TRect(3, 4, 71, 6), text::kClustersKinds);
  AddText(dialog, TRect(3, 6, 33, 9), text::kRadioCaption);
  // The pointer is kept for the Select at the end. The nested NewSItem calls build a list closed
  // by nullptr, and its order gives the item numbers used in InitialClustersRecord.
  auto* radio = new TRadioButtons(
      TRect(14, 8, 33, 11),
      NewSItem(text::kScreen, NewSItem(text::kPrinter, NewSItem(text::kFile, nullptr))));
  dialog->Insert(radio);
  AddText(dialog, TRect(41, 6, 69, 8), text::kCheckCaption);
  // Inserted after the radio buttons, as Check follows Radio in the record.
  dialog->Insert(new TCheckBoxes(
      TRect(41, 8, 69, 11),
      NewSItem(text::kForces, NewSItem(text::kTemperatures, NewSItem(text::kKinematic, nullptr)))));
  AddText(dialog, TRect(3, 11, 71, 13), text::kClustersMarks);
  AddText(dialog, TRect(3, 13, 71, 15), text::kClustersTab);
  AddText(dialog, TRect(3, 15, 71, 17), text::kClustersKeys);
  AddText(dialog, TRect(3, 17, 71, 19), text::kClustersMouse);
  AddText(dialog, TRect(3, 19, 71, 22), text::kClustersTask);
  AddGoOnGoBack(dialog, 22);
  TClustersRecord record = InitialClustersRecord();
  dialog->SetData(&record);
  radio->Select();
  return dialog;
}
