// The diagrams of a computed task in a window on the desktop: the axis of the structure with
// its supports and hinges above, the chosen plot below, drawn with braille dots (plain ASCII
// where the terminal cannot show them), with the extremes and the key values labelled.
#pragma once
#include <functional>
#include <string>

#include "common/diagram.h"
#include "framework/view.h"
#include "framework/window.h"

// The help context of the diagram window (and the status line it brings).
inline constexpr uint16_t hcDiagramWindow = 1068;

class TDiagramView : public TView {
 public:
  TDiagramView(const TRect& bounds, TDiagramSet diagrams, bool braille);

  void Draw() override;
  void HandleEvent(TEvent& event) override;

  const TDiagramSet& Diagrams() const { return diagrams_; }
  const TDiagramPlot& Current() const { return diagrams_.Plots[current_]; }
  // Picks the plot by its key ("M", "Q", "N"); false when there is none.
  bool Pick(const std::string& key);
  // Called with the diagrams on the SVG key; nullptr leaves the key without effect.
  std::function<void(const TDiagramSet&)> SaveSvg;

 private:
  TDiagramSet diagrams_;
  size_t current_ = 0;
  bool braille_;
};

class TDiagramWindow : public TWindow {
 public:
  // The desktop's whole extent with the given title and number; diagrams must not be empty.
  TDiagramWindow(const TRect& bounds, TDiagramSet diagrams, const std::string& title,
                 int16_t number, bool braille);
  TDiagramView* View() const { return view_; }

 private:
  TDiagramView* view_;
};

// The letter a key typed, as the Latin letter on that key (lower case): 'm' for M, m, Ь and ь.
char32_t DiagramKeyLetter(char32_t typed);
