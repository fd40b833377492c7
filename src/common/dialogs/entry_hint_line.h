// The hint line of a matrix entry page: one row of the page that tells what the focused entry
// stands for (as the program describes it), or why the entry the page refused could not be
// read. It follows the focus, so the student need not count rows on paper.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/static_text.h"

class TEntryHintLine : public TStaticText {
 public:
  explicit TEntryHintLine(const TRect& bounds);
  // The hint of an input line of the same page.
  void Add(const TView* entry, std::string hint);
  // The reason a refused entry was not read: shown instead of its hint until the focus leaves
  // it.
  void SetReason(const TView* entry, std::string reason);
  void HandleEvent(TEvent& event) override;
  void Draw() override;

 private:
  // Text follows the owner's current view.
  void Follow();

  std::vector<std::pair<const TView*, std::string>> hints_;
  const TView* reasonEntry_ = nullptr;
  std::string reason_;
};
