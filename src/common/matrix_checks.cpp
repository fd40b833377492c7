/*
 * Builds checks as closures that scan a page in entry order and stop at the first refused value,
 * so one refusal shows one message. The form gets back the index on the page, or -1 when no value
 * was refused, as for an empty page.
 */
#include "common/matrix_checks.h"

#include <string>
#include <utility>

#include "base/message_text.h"
#include "common/message_sink.h"

TEntryCheck RangeCheck(double low, double high, std::vector<std::string> message, uint8_t exits) {
  TEntryCheck check;
  check.Exits = exits;
  check.Refused = [low, high, text = CentredLines(message)](const std::vector<TEntryValue>& page) {
    for (size_t i = 0; i < page.size(); ++i) {
      // Both ends are allowed: with low 1 and high 5, the value 5 passes and 5.1 is refused.
      if (page[i].Value < low || page[i].Value > high) {
        ShowMessage(text, kErrorOptions);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TEntryCheck PositiveCheck(std::vector<std::string> message, uint8_t exits) {
  TEntryCheck check;
  check.Exits = exits;
  check.Refused = [text = CentredLines(message)](const std::vector<TEntryValue>& page) {
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].Value <= 0.0) {
        ShowMessage(text, kErrorOptions);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TEntryCheck TypeOrderCheck(const TArrayHandle& orders,
                           std::function<bool(int type, int order)> allows,
                           std::function<std::vector<std::string>(int type, int order)> message) {
  TEntryCheck check;
  check.Exits = kOnEveryExit;
  check.KeepsEarlier = true;
  // orders is held by reference: the handle must outlive the check, and its contents are read when
  // the page is checked.
  check.Refused = [&orders, allows = std::move(allows),
                   message = std::move(message)](const std::vector<TEntryValue>& page) {
    for (size_t i = 0; i < page.size(); ++i) {
      const int type = static_cast<int>(page[i].Value);
      // Looked up by the element's number, not by i, which counts from 0 on whatever page is being
      // checked.
      const int order = GetIntElem(1, page[i].Element, orders);
      if (!allows(type, order)) {
        ShowMessage(CentredLines(message(type, order)), kErrorOptions);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}
