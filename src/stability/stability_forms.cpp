/*
 * Builds the check run on a page of rigidities when the user moves forward. It goes through the
 * page in order and returns the index of the first value to correct, or -1 when the page may be
 * left.
 */
#include "stability/stability_forms.h"

#include <string>
#include <vector>

#include "base/message_options.h"
#include "common/message_sink.h"

TEntryCheck RigidityCheck() {
  TEntryCheck check;
  check.Exits = kOnForward;
  check.Refused = [](const std::vector<TEntryValue>& page) {
    const std::string lastElement = page.empty() ? "" : std::to_string(page.back().Element);
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].Value < 0.0) {
        const uint16_t answer = ShowMessage(
            CentredLines({"Введены неположительные жесткости " + lastElement + "элементов ",
                          "Это действительно требуется по условиям Вашей задачи?"}),
            mfError | mfYesButton | mfNoButton);
        // Any other answer accepts this value alone and the loop goes on, so a page with two
        // negative values can ask twice.
        if (answer == cmNo) return static_cast<int>(i);
      } else if (page[i].Value == 0.0) {
        ShowMessage(CentredLines({"Введенa жесткость равная нулю. Решение будет невозможно!"}),
                    mfError | mfOKButton);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}
