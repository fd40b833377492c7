// A window on the desktop that shows a text file (a report or an instruction text) with both
// scroll bars. It takes the next window number.
#pragma once
#include <string>

#include "common/diagram.h"
#include "framework/window.h"

class TTextFileWindow : public TWindow {
 public:
  // The title is the file's name as the student knows it (by default the path itself).
  explicit TTextFileWindow(const std::string& fileName, const std::string& title = {});
  std::string FileName;  // the file shown, as it was named

  // A report with diagrams: those of the run that wrote it, or (diagrams empty) those made on
  // demand from its data file. The window then names the diagram key on the status line.
  void OfferDiagrams(TDiagramSet diagrams, const std::string& dataPath);
  void HandleEvent(TEvent& event) override;

 private:
  TDiagramSet diagrams_;
  std::string dataPath_;
};

// Makes the window and puts it on the desktop; when the file cannot be read the viewer has said
// so and nothing is added. Returns the window or nullptr.
TTextFileWindow* OpenTextFileWindow(const std::string& fileName, const std::string& title = {});

// Closes every text window on the desktop that shows this file: after the file has been written
// anew such a window would show the old figures under the same title.
void CloseTextFileWindowsOf(const std::string& fileName);
