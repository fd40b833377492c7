/*
 * Shows a text file in a desktop window and ties that window to the diagrams of its report.
 * OfferDiagrams stores a ready set or a data path and switches HelpCtx, which HandleEvent then
 * reads as the sign that the diagram command applies to this window. FileName links a window to
 * its file, both when stale windows are closed and when the SVG name is derived.
 */
#include "shell/text_file_window.h"

#include "base/message_text.h"
#include "framework/desktop.h"
#include "framework/file_viewer.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "shell/diagrams.h"
#include "shell/file_choice.h"
#include "shell/shell_commands.h"
#include "shell/shell_state.h"

TTextFileWindow::TTextFileWindow(const std::string& fileName, const std::string& title)
    : TWindow(TProgram::Desktop->GetExtent(), title.empty() ? fileName : title, WindowNumber++),
      FileName(fileName) {
  Options |= ofTileable;
  TRect interior = GetExtent();
  interior.Grow(-1, -1);
  Insert(new TFileViewer(interior, StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                         StandardScrollBar(sbVertical | sbHandleKeyboard), fileName));
}

void TTextFileWindow::OfferDiagrams(TDiagramSet diagrams, const std::string& dataPath) {
  diagrams_ = std::move(diagrams);
  dataPath_ = dataPath;
  HelpCtx = hcResultsWithDiagrams;
}

void TTextFileWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.What != evCommand || event.Message.Command != cmShowDiagrams ||
      HelpCtx != hcResultsWithDiagrams)
    return;
  ClearEvent(event);
  // A set built from the data file is kept, so a later command reuses it; an empty result is not
  // remembered and the next command tries again.
  if (diagrams_.Empty() && !dataPath_.empty()) diagrams_ = DiagramsOfDataFile(dataPath_);
  if (diagrams_.Empty()) {
    WideMessageBox(CentredLine("Эпюры по этому отчету не построены"), nullptr, kErrorOptions);
    return;
  }
  OpenDiagramWindow(diagrams_, "Эпюры - " + Title, SvgNameBeside(FileName));
}

TTextFileWindow* OpenTextFileWindow(const std::string& fileName, const std::string& title) {
  return static_cast<TTextFileWindow*>(
      TProgram::Application->InsertWindow(new TTextFileWindow(fileName, title)));
}

void CloseTextFileWindowsOf(const std::string& fileName) {
  // Matches are collected first, so that no window closes while the desktop's subviews are being
  // walked.
  std::vector<TTextFileWindow*> stale;
  for (TView* v : TProgram::Desktop->Subviews()) {
    auto* window = dynamic_cast<TTextFileWindow*>(v);
    if (window && SameFile(window->FileName, fileName)) stale.push_back(window);
  }
  for (TTextFileWindow* window : stale) window->Close();
}
