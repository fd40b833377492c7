/*
 * Builds a modal dialog from a message template and an options word, runs it and returns the
 * ending command. The box functions differ in bounds, first text row and captions, and all end in
 * RunBox, which formats the text, adds the requested buttons and executes the box on the desktop,
 * or on the application when there is no desktop. The dialog lives only for that call.
 */
#include "framework/message_box.h"

#include <memory>

#include "base/format_str.h"
#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"

namespace {

const std::string kTitles[4] = {"Внимание", "Ошибка", "Информация", "Confirm"};
const char* const kWideCaptions[4] = {"Да", "Нет", "Далее", "Отмена"};
const char* const kCaptions[4] = {"~Д~а", "~Н~ет", "Далее", "Отмена"};
// Parallel to both caption tables: entry i belongs to option bit 0x0100 << i, so 0x0400 picks
// "Далее" and cmOK. The three tables must keep the same order.
const uint16_t kCommands[4] = {cmYes, cmNo, cmOK, cmCancel};

uint16_t RunBox(const TRect& bounds, const std::string& message,
                const std::vector<std::string>* params, uint16_t options, int textTop,
                const char* const captions[4], bool centred = false) {
  auto dialog = std::make_unique<TDialog>(bounds, MessageBoxTitle(options));
  if (centred) dialog->Options |= ofCentered;
  const int width = dialog->Size.X;
  const int height = dialog->Size.Y;
  std::string text = FormatStr(message, params ? *params : std::vector<std::string>{});
  // The bottom edge is exclusive: in a 40x9 box with textTop 2 the text gets rows 2 to 5, and row
  // 6 is left for the buttons.
  dialog->Insert(new TStaticText(TRect(3, textTop, width - 2, height - 3), text));
  std::vector<TButton*> buttons;
  // Starts at -2 because each button adds its width and a gap of 2, one gap too many: two buttons
  // of 10 give 22, so in a box 40 wide they start at columns 9 and 21.
  int x = -2;
  for (int i = 0; i < 4; ++i) {
    if (options & (0x0100 << i)) {
      auto* button = new TButton(TRect(0, 0, 10, 2), captions[i], kCommands[i], bfNormal);
      x += button->Size.X + 2;
      buttons.push_back(button);
    }
  }
  // Centred as a 16-bit unsigned half of what is left.
  x = uint16_t(uint16_t(width - x) >> 1);
  for (TButton* button : buttons) {
    dialog->Insert(button);
    button->Origin = {x, height - 3};
    x += button->Size.X + 2;
  }
  dialog->SelectNext(false);
  TGroup* owner = TProgram::Desktop ? static_cast<TGroup*>(TProgram::Desktop)
                                    : static_cast<TGroup*>(TProgram::Application);
  // With neither desktop nor application nothing is shown; the unique_ptr frees the dialog on
  // either return.
  if (!owner) return cmCancel;
  return owner->ExecView(dialog.get());
}

TRect Centred(int width, int height) {
  TRect r(0, 0, width, height);
  const TView* area = TProgram::Desktop ? static_cast<const TView*>(TProgram::Desktop)
                                        : static_cast<const TView*>(TProgram::Application);
  // The result is relative to the area: 40x9 on a desktop of 80x23 lands at (20, 7).
  if (area) r.Move((area->Size.X - width) / 2, (area->Size.Y - height) / 2);
  return r;
}

}  // namespace

// The mask keeps the index within the four titles whatever button bits are set.
const std::string& MessageBoxTitle(uint16_t options) { return kTitles[options & 3]; }

uint16_t MessageBox(const std::string& message, const std::vector<std::string>* params,
                    uint16_t options) {
  return RunBox(Centred(40, 9), message, params, options, 2, kCaptions, true);
}

uint16_t MessageBox(const std::string& message, const std::vector<std::string>& params,
                    uint16_t options) {
  return MessageBox(message, &params, options);
}

uint16_t MessageBoxRect(const TRect& bounds, const std::string& message,
                        const std::vector<std::string>* params, uint16_t options) {
  return RunBox(bounds, message, params, options, 2, kCaptions);
}

uint16_t WideMessageBox(const std::string& message, const std::vector<std::string>* params,
                        uint16_t options) {
  return WideMessageBoxCentred({50, 11}, message, params, options);
}

uint16_t WideMessageBox(const std::string& message, const std::vector<std::string>& params,
                        uint16_t options) {
  return WideMessageBox(message, &params, options);
}

uint16_t WideMessageBoxRect(const TRect& bounds, const std::string& message,
                            const std::vector<std::string>* params, uint16_t options) {
  return RunBox(bounds, message, params, options, 1, kWideCaptions);
}

uint16_t WideMessageBoxCentred(TPoint size, const std::string& message,
                               const std::vector<std::string>* params, uint16_t options) {
  return RunBox(Centred(size.X, size.Y), message, params, options, 1, kWideCaptions, true);
}
