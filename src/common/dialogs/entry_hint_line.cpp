#include "common/dialogs/entry_hint_line.h"

#include "framework/framework_commands.h"
#include "framework/group.h"

TEntryHintLine::TEntryHintLine(const TRect& bounds) : TStaticText(bounds, "") {
  EventMask |= evBroadcast;
}

void TEntryHintLine::Add(const TView* entry, std::string hint) {
  hints_.emplace_back(entry, std::move(hint));
}

void TEntryHintLine::SetReason(const TView* entry, std::string reason) {
  reasonEntry_ = entry;
  reason_ = std::move(reason);
}

void TEntryHintLine::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmReceivedFocus) {
    // Once the student has moved on within the page, the refused entry is named like any other.
    // (The page itself getting the focus is broadcast here too.)
    const auto* focused = static_cast<const TView*>(event.Message.InfoPtr);
    if (focused && focused->Owner == Owner && focused != reasonEntry_) reason_.clear();
    DrawView();
  }
}

void TEntryHintLine::Follow() {
  const TView* current = Owner ? Owner->Current : nullptr;
  Text.clear();
  if (current && current == reasonEntry_ && !reason_.empty()) {
    Text = reason_;
    return;
  }
  for (const auto& [entry, hint] : hints_) {
    if (entry == current) {
      Text = hint;
      return;
    }
  }
}

void TEntryHintLine::Draw() {
  Follow();
  TStaticText::Draw();
}
