// TComplexApp: the application object of the complex. Its menu bar and status line lead to the
// calculation programs and the service windows; the clock and the free-memory gadgets sit in
// the corners; the start-up notice is shown once when it is made.
#pragma once
#include <memory>

#include "common/dialogs/wide_message_sink.h"
#include "common/message_sink.h"
#include "framework/menu_bar.h"
#include "framework/program.h"
#include "framework/status_line.h"

class TClockView;
class THeapView;

class TComplexApp : public TApplication {
 public:
  // The screen the complex is laid out for; a smaller one is told about once.
  static constexpr int kComplexWidth = 80, kComplexHeight = 25;
  // The memory gadget's width where the status line leaves it room, and the least that still
  // shows a figure.
  static constexpr int kHeapWidth = 9, kHeapNarrowest = 4;

  // terminal == nullptr: the controlling terminal (see program.h). The start-up notice runs
  // modally inside the constructor.
  explicit TComplexApp(TTerminal* terminal = nullptr, bool showStartupNotice = true);
  ~TComplexApp() override;

  TClockView* Clock = nullptr;
  THeapView* Heap = nullptr;

  // F1 (cmHelp) opens the context help at the focused view's topic, from every modal view.
  void GetEvent(TEvent& event) override;
  // The colour palette with red static texts and the complex's labels and input lines.
  const TPalette* GetPalette() const override;
  // The complex's commands 1001-1033. A failed allocation ends the command or the window's
  // action in hand with its message; the complex goes on.
  void HandleEvent(TEvent& event) override;
  void Idle() override;

  static TMenuBar* InitMenuBar(TRect extent);
  static TStatusLine* InitStatusLine(TRect extent);

 private:
  void Dispatch(TEvent& event);

  bool smallScreenTold_ = false;
  TWideMessageSink sink_;
  TScopedSink scopedSink_{&sink_};
};
