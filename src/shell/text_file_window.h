// A window on the desktop that shows a text file (a report or an instruction text) with both
// scroll bars. It takes the next window number.
#pragma once
#include <string>

#include "framework/window.h"

class TTextFileWindow : public TWindow {
 public:
  explicit TTextFileWindow(const std::string& fileName);
};

// Makes the window and puts it on the desktop; when the file cannot be read the viewer has said
// so and nothing is added. Returns the window or nullptr.
TTextFileWindow* OpenTextFileWindow(const std::string& fileName);
