/*
 * Builds two modal information windows from fixed texts, and opens the change-directory dialog and
 * the calculator. The dialogs run through ExecuteDialog with no data record, so no settings pass
 * in or out. The calculator is inserted as a window instead. The text rectangles are set by hand
 * to the number and width of their lines, so a longer text needs its rectangle checked, along with
 * those below it.
 */
#include "shell/service_windows.h"

#include <string>

#include "base/cp866.h"
#include "base/message_text.h"
#include "framework/button.h"
#include "framework/calculator.h"
#include "framework/chdir_dialog.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "shell/shell_commands.h"

void ShowAbout() {
  auto* dialog = new TDialog(TRect(0, 0, 72, 20), "Справка");
  // Centring decides the position, so the dialog's rectangle starts at 0, 0 and gives only the
  // size.
  dialog->Options |= ofCenterX | ofCenterY;
  TRect r = dialog->GetExtent();
  // Steps inside the frame, from (0, 0, 72, 20) to (1, 1, 71, 19); taking 3 from the bottom then
  // gives 16, which keeps the text above the button at row 17.
  r.Grow(-1, -1);
  r.B.Y -= 3;
  // The institution, the department and the title of the complex, an empty line between them.
  dialog->Insert(
      new TStaticText(r, CentredText({"Государственный инженерно-строительный университет", "",
                                      "Кафедра строительной механики", "",
                                      "К О М П Л Е К С   П Р О Г Р А М М Н Ы Х   С Р Е Д С Т В",
                                      "по курсу строительной механики стержневых систем",
                                      "(расчет стержневых систем на прочность и устойчивость)"})));
  // This rectangle lies over the lower part of the first one, whose seven lines end at row 7. The
  // leading line end leaves row 9 empty.
  dialog->Insert(new TStaticText(
      TRect(1, 9, 70, 16),
      std::string(1, kNewLine) +
          CentredText({"Р а з р а б о т ч и к и", "преподаватели кафедры строительной механики -",
                       "авторы расчетных программ и учебных материалов", "", "Самара  2025"})));
  dialog->Insert(new TButton(TRect(30, 17, 40, 19), " ~Д~алее", cmOK, bfDefault));
  TProgram::Application->ExecuteDialog(dialog, nullptr);
}

namespace {

// Two blanks, the number, a blank, the menu's name padded to 18 characters, "- " and the
// description; its second line goes on under the first.
std::string CatalogueEntry(char number, const std::string& name, const std::string& first,
                           const std::string& second = "") {
  std::string entry = std::string("  ") + number + " " + name;
  // Counted in characters, since a Cyrillic letter takes two bytes in UTF-8: "АРКА" gets 14
  // blanks. The name must have at most 18 characters, or the count falls below zero.
  entry += std::string(18 - Utf8Length(name), ' ');
  entry += "- " + first;
  // The 24 blanks are the width of what stands before the description: 2 + 1 + 1 + 18 + 2. Change
  // them together with the padding.
  if (!second.empty()) entry += kNewLine + std::string(24, ' ') + second;
  return entry;
}

}  // namespace

void ShowCatalogue() {
  auto* dialog = new TDialog(TRect(0, 0, 76, 22), "СПРАВКА");
  dialog->Options |= ofCenterX | ofCenterY;
  const std::string nl(1, kNewLine);
  dialog->Insert(
      new TStaticText(TRect(1, 1, 74, 7),
                      CentredText({"К А Т А Л О Г", "ПРОГРАММНЫХ СРЕДСТВ В СОСТАВЕ КОМПЛЕКСА",
                                   std::string(39, '-')}) +
                          nl + nl +
                          CatalogueEntry('1', "СЕРВИС", "вспомогательные справочно-информационные",
                                         "материалы и вычислительные средства")));
  dialog->Insert(new TStaticText(
      TRect(1, 7, 74, 10), nl + CatalogueEntry('2', "АРКА", "расчет трехшарнирных арок на действие",
                                               "вертикальных нагрузок")));
  dialog->Insert(
      new TStaticText(TRect(1, 11, 74, 14),
                      CatalogueEntry('3', "МЕТОД СИЛ", "расчет стержневых статически неопределимых",
                                     "систем методом сил")));
  // These four rows are full: entry 4 takes one, an empty line follows, and entry 5 takes two. Its
  // first line fills all 73 columns (24 + 49), so a longer one would wrap and push the last line
  // out.
  dialog->Insert(new TStaticText(
      TRect(1, 14, 74, 18),
      CatalogueEntry('4', "МЕТОД ПЕРЕМЕЩЕНИЙ", "расчет стержневых систем методом перемещений") +
          nl + nl +
          CatalogueEntry('5', "УСТОЙЧИВОСТЬ", "расчет стержневых систем со сжатыми и растянутыми",
                         "элементами на устойчивость методом перемещений")));
  dialog->Insert(new TButton(TRect(34, 19, 44, 21), " ~Д~алее", cmOK, bfDefault));
  TProgram::Application->ExecuteDialog(dialog, nullptr);
}

void ChangeDirectory() {
  // No option flags: the dialog has no help button.
  TProgram::Application->ExecuteDialog(new TChDirDialog(0, kDirHistory), nullptr);
}

// Does not look for a calculator already open: each call makes another.
void OpenCalculator() { TProgram::Application->InsertWindow(new TCalculator("Калькулятор")); }
