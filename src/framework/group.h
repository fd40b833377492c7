// TGroup: a view made of subviews. It owns them (deletes them with itself), keeps them in
// z-order (the first inserted lowest; tab order is the same order), has one current (selected)
// subview, routes events in three phases and runs modal views.
#pragma once
#include <functional>
#include <vector>

#include "framework/view.h"

enum class TPhase { Focused, PreProcess, PostProcess };
enum class TSelectMode { Normal, Enter, Leave };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // --- subviews ---
  // Inserts on top. A selectable view becomes the current one; ofCenterX/ofCenterY centre it in
  // the group. Ownership passes to the group.
  void Insert(TView* view);
  void InsertBefore(TView* view, TView* target);  // below target (nullptr: on top)
  // Takes the view out without deleting it.
  void Remove(TView* view);
  // Takes the view out and deletes it (the framework's Destroy of a subview).
  void Delete(TView* view);
  const std::vector<TView*>& Subviews() const { return subviews_; }
  TView* First() const { return subviews_.empty() ? nullptr : subviews_.front(); }
  TView* Last() const { return subviews_.empty() ? nullptr : subviews_.back(); }
  int IndexOf(const TView* view) const;
  TView* At(int index) const { return subviews_[size_t(index)]; }
  // Moves a subview in the z-order to just below `above` (nullptr: to the top).
  void MoveBelow(TView* view, TView* above);
  TView* FirstThat(const std::function<bool(TView*)>& test) const;
  void ForEach(const std::function<void(TView*)>& action) const;

  // --- focus ---
  TView* Current = nullptr;
  TPhase Phase = TPhase::Focused;
  void SetCurrent(TView* view, TSelectMode mode);
  // Moves the focus to the next selectable subview in tab order (forwards = false) or the
  // previous one (forwards = true), wrapping around.
  void SelectNext(bool forwards);
  bool FocusNext(bool forwards);  // the same, only if the current one lets the focus go

  // --- modal execution ---
  // Runs the view modally in this group (inserting it for the time when it has no owner) and
  // returns the command that ended it.
  uint16_t ExecView(TView* view);
  // The modal loop: events from GetEvent to HandleEvent until EndModal.
  uint16_t Execute() override;
  void EndModal(uint16_t command) override;
  virtual void EventError(TEvent& event);
  uint16_t EndState = 0;

  // --- view overrides ---
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;
  uint16_t GetHelpCtx() const override;
  // The subviews' records one after another, in insertion order.
  size_t DataSize() const override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

  // Redraws the subviews from the bottom up inside this group's clip (used by Draw).
  void DrawSubviews();
  void Lock() {}
  void Unlock() {}

 private:
  void FocusView(TView* view, bool enable);
  void SelectView(TView* view, bool enable);
  void DrawShadow(TView* view);
  void DrawFrameAround(TView* view);
  std::vector<TView*> subviews_;
};
