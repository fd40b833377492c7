// TFileViewer: a text file, read whole when the view is made, shown with both scroll bars.
// The file is CP866; each line keeps at most kMaxLineLength characters (the rest of a longer
// line is dropped), and reading stops early when the application reports low memory or after
// kMaxFileBytes. A file that cannot be opened, or is no regular file (a FIFO, a device), is
// reported in the framework's message box ("Cannot open file NAME." and the reason) and leaves
// the view invalid, so ValidView refuses it (and the window it stands in).
//
//   TRect r = window->GetExtent(); r.Grow(-1, -1);
//   window->Insert(new TFileViewer(r, window->StandardScrollBar(sbHorizontal | sbHandleKeyboard),
//                                  window->StandardScrollBar(sbVertical | sbHandleKeyboard),
//                                  name));
#pragma once
#include <string>
#include <vector>

#include "framework/scroller.h"

class TFileViewer : public TScroller {
 public:
  static constexpr int kMaxLineLength = 255;
  // The most of a file that is read: far more than any report or instruction text, little
  // enough to be read at once.
  static constexpr long kMaxFileBytes = 4L << 20;

  TFileViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              const std::string& fileName);

  std::string FileName;
  bool IsValid = false;  // the file was opened and read

  // Reads the file anew (the lines so far are dropped); reports a file it cannot open.
  void ReadFile(const std::string& fileName);
  int LineCount() const { return int(lines_.size()); }
  std::string Line(int index) const;  // UTF-8; empty outside the file

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;

 private:
  std::vector<std::u32string> lines_;
};
