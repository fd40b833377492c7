// THelpWindow: the context-help window ("Help") over a help file. It opens at the topic of a
// help context; a context without a topic gets a short page that says so (with a link to the
// contents, topic 0, when the file has one). The topic's title heads the page. Tab and Shift-Tab
// move between the cross-references, Enter (or a double click) follows the selected one, a click
// selects one; the arrows, PgUp/PgDn, Home/End, Ctrl+PgUp/PgDn and the wheel scroll; Esc or the
// close icon close the window.
//
//   THelpFile* file = new THelpFile(ReadHelpFile("zebrhl.hlp"));
//   auto* window = new THelpWindow(file, app->GetHelpCtx());   // the window owns the file
//   if (app->ValidView(window)) { desktop->ExecView(window); delete window; }
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/help_file.h"
#include "framework/scroller.h"
#include "framework/window.h"

// Reads the help file at path whole and parses it (base/help_file.h). A file that cannot be
// opened or read gives the CannotOpen status; of a file larger than the format allows no more is
// read than it takes to refuse it.
THelpFile ReadHelpFile(const std::string& path);

class THelpViewer : public TScroller {
 public:
  THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              const THelpFile& file, uint16_t context);

  // Shows the topic of a context (or the page for a context without one) from its top.
  void SwitchToTopic(uint16_t context);
  uint16_t Context() const { return context_; }  // the context asked for
  bool HasTopic() const { return hasTopic_; }    // false: the "no topic" page is shown
  // The page as shown: the title, an empty line, the topic's lines.
  const std::vector<std::u32string>& PageLines() const { return lines_; }
  int CrossRefCount() const { return int(refs_.size()); }
  int Selected() const { return selected_; }  // -1: none
  // Selects a cross-reference (wrapping around) and scrolls it into view.
  void SelectCrossRef(int index);
  // Follows the selected cross-reference.
  void FollowSelected();

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

 private:
  int RefAt(TPoint local) const;
  const THelpFile& file_;
  uint16_t context_ = 0;
  bool hasTopic_ = false;
  std::vector<std::u32string> lines_;
  std::vector<THelpCrossRef> refs_;  // lines counted in the page
  int selected_ = -1;
};

class THelpWindow : public TWindow {
 public:
  // The window takes the help file and deletes it with itself. It is 68 columns wide (a 66-column
  // interior shows every help line whole) and up to 20 rows high, centred on the desktop.
  THelpWindow(THelpFile* helpFile, uint16_t context);
  ~THelpWindow() override;

  THelpViewer* Viewer = nullptr;

  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

 private:
  std::unique_ptr<THelpFile> file_;
};
