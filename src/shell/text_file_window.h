// A window on the desktop that shows a text file (a report or an instruction text) with both
// scroll bars. It takes the next window number.
#pragma once
#include <string>

#include "framework/window.h"

class TTextFileWindow : public TWindow {
 public:
  // The title is the file's name as the student knows it (by default the path itself).
  explicit TTextFileWindow(const std::string& fileName, const std::string& title = {});
  std::string FileName;  // the file shown, as it was named
};

// Makes the window and puts it on the desktop; when the file cannot be read the viewer has said
// so and nothing is added. Returns the window or nullptr.
TTextFileWindow* OpenTextFileWindow(const std::string& fileName, const std::string& title = {});

// Closes every text window on the desktop that shows this file: after the file has been written
// anew such a window would show the old figures under the same title.
void CloseTextFileWindowsOf(const std::string& fileName);
