/*
 * Describes a vector as a paged form and hands it to RunPaged. The element numbers come from the
 * form, or run from 1 to Count when it lists none, and they determine the pages, slots and labels.
 * The callbacks refer to locals of this call, so the description must not outlive it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/message_options.h"
#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/matrix_paged_form.h"

using namespace matrix_forms;

namespace {

TRect ToRect(const TFormRect& r) { return TRect(r.AX, r.AY, r.BX, r.BY); }

}  // namespace

TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) {
  std::vector<int> elements = form.Elements;
  if (elements.empty()) {
    for (int k = 1; k <= form.Count; ++k) elements.push_back(k);
  }
  const int total = static_cast<int>(elements.size());
  TPagedForm paged;
  // No elements give zero pages, and RunPaged then returns Saved without showing anything.
  paged.PageCount = CeilDiv(total, kPageEntries);
  paged.Decimals = form.Decimals;
  paged.Checks = form.Checks;
  paged.Slots = [&elements, total](int page) {
    std::vector<TSlot> slots;
    // With 50 elements, page 0 takes indices 0 to 47 and page 1 takes 48 and 49.
    for (int i = page * kPageEntries; i < std::min(total, (page + 1) * kPageEntries); ++i) {
      slots.push_back({elements[size_t(i)], elements[size_t(i)]});
    }
    return slots;
  };
  paged.BackTarget = [](int page) { return page - 1; };
  paged.Layout = [&form, &elements, total, &paged](int page) {
    const int first = page * kPageEntries;
    const int count = std::min(total - first, kPageEntries);
    const int lines = CeilDiv(count, kLineEntries);
    TMatrixPage p;
    p.Bounds = TRect(3, 1, 78, lines + 10);
    p.Title = form.Title;
    p.Texts.push_back(
        {ToRect(form.PromptBounds), std::string(1, kCentre) + kPromptHead + form.Prompt});
    if (page > 0) p.Texts.push_back({ToRect(form.ContinuationBounds), form.Continuation});
    p.Texts.push_back({TRect(3, 4, 74, 5), kGridHeading, true});
    for (int i = 0; i < count; ++i) {
      const int j = i / kLineEntries + 1;
      const int k = i % kLineEntries + 1;
      // Entries fill line by line: i = 5 gives j = 2 and k = 2, so the field spans columns 26 to
      // 36 on row 6, its label 21 to 25.
      p.Entries.push_back({TRect(k * 18 - 10, j + 4, k * 18, j + 5), form.Help.Entry,
                           TRect(k * 18 - 15, j + 4, k * 18 - 11, j + 5),
                           Two(elements[size_t(first + i)]), std::string()});
    }
    AddPagedButtons(p, lines + 6, page == paged.PageCount - 1, page > 0, form.Help);
    p.HintBounds = HintRow(lines + 5);
    return p;
  };
  return RunPaged(paged, arr);
}
