#include "shell/complex_app.h"

#include <algorithm>
#include <new>
#include <string>

#include "common/arrays.h"
#include "framework/desktop.h"
#include "framework/gadgets.h"
#include "framework/message_box.h"
#include "shell/complex_menu.h"
#include "shell/diagrams.h"
#include "shell/hint_status_line.h"
#include "shell/instructions.h"
#include "shell/results.h"
#include "shell/service_windows.h"
#include "shell/shell_commands.h"
#include "shell/shell_programs.h"
#include "shell/shell_state.h"
#include "shell/startup_notice.h"
#include "shell/task_flows.h"
#include "tutorial/dialog_tutorial.h"

TComplexApp::TComplexApp(TTerminal* terminal, bool showStartupNotice)
    : TApplication(terminal, {&TComplexApp::InitStatusLine, &TComplexApp::InitMenuBar, nullptr}) {
  TRect r = GetExtent();
  r.A.X = r.B.X - 9;
  r.B.Y = r.A.Y + 1;
  Clock = new TClockView(r);
  Clock->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(Clock);
  r = GetExtent();
  r.A.X = r.B.X - kHeapWidth;
  r.A.Y = r.B.Y - 1;
  Heap = new THeapView(r);
  Heap->GrowMode = gfGrowAll;
  Insert(Heap);
  if (showStartupNotice) ShowStartupNotice();
  ResultFileName.clear();
  ArchCollectionsExist = false;
}

TComplexApp::~TComplexApp() = default;

TMenuBar* TComplexApp::InitMenuBar(TRect extent) {
  extent.B.Y = extent.A.Y + 1;
  return new TMenuBar(extent, ComplexMenu());
}

TStatusLine* TComplexApp::InitStatusLine(TRect extent) {
  extent.A.Y = extent.B.Y - 1;
  return new THintStatusLine(extent, ComplexStatusDefs());
}

void TComplexApp::GetEvent(TEvent& event) {
  TApplication::GetEvent(event);
  // The modal help window reads its events through here too: without the flag, F1 inside it would
  // open another one. If no help was shown, the event is passed on uncleared.
  if (HelpInUse || event.What != evCommand || event.Message.Command != cmHelp) return;
  HelpInUse = true;
  const bool shown = ShowContextHelp(GetHelpCtx());
  HelpInUse = false;
  if (shown) ClearEvent(event);
}

const TPalette* TComplexApp::GetPalette() const {
  // Static, because the caller gets a pointer that must outlive the call. The high digit of each
  // byte is the background: 0x74 is red (4) on light grey (7).
  static TPalette color = StandardAppPalette(apColor);
  // Positions from 1: static text red on light grey, selected labels yellow on cyan, input
  // lines bright white on cyan with their selection blue on cyan.
  color[37 - 1] = char(0x74);
  color[39 - 1] = char(0x3E);
  color[50 - 1] = char(0x3F);
  color[51 - 1] = char(0x31);
  if (AppPalette == apColor) return &color;
  return &StandardAppPalette(AppPalette);
}

void TComplexApp::HandleEvent(TEvent& event) {
  try {
    Dispatch(event);
  } catch (const std::bad_alloc&) {
    // Unwinding has given back what the failed step held: there is room for the message.
    ClearEvent(event);
    ReportShortOfMemory();
  }
}

void TComplexApp::Dispatch(TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.What != evCommand) return;
  if (const TProgramScreen* p = FindShellProgram(event.Message.Command)) {
    const uint16_t command = event.Message.Command;
    if (command == p->Menu.NewCommand) {
      RunNewDataFlow(*p);
    } else if (command == p->Menu.OldCommand) {
      RunOldDataFlow(*p);
    } else {
      ShowInstruction(p->Menu.Instruction);
    }
    ClearEvent(event);
    return;
  }
  switch (event.Message.Command) {
    case cmChangeDir:
      ChangeDirectory();
      break;
    case cmAbout:
      ShowAbout();
      break;
    case cmRules:
      ShowInstruction(2);
      break;
    case cmCalculator:
      OpenCalculator();
      break;
    case cmCatalogue:
      ShowCatalogue();
      break;
    case cmTutorial:
      RunDialogTutorial();
      break;
    case cmPrintResults:
      PrintResults();
      break;
    case cmViewResults:
      ViewResults();
      break;
    case cmDiagramsOfFile:
      ShowDiagramsOfDataFile();
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TComplexApp::Idle() {
  TApplication::Idle();
  // Narrower than its 80 columns, the bars' keys and hints reach the corners: they win over the
  // gadgets.
  const bool roomForGadgets = Size.X >= kComplexWidth;
  if (bool(Clock->State & sfVisible) != roomForGadgets) {
    roomForGadgets ? Clock->Show() : Clock->Hide();
    roomForGadgets ? Heap->Show() : Heap->Hide();
  }
  // The memory gadget takes only the columns right of the status line's last key: narrower
  // where the keys leave less room (a results window names F11 too), hidden where it would not
  // leave a figure.
  if (roomForGadgets && StatusLine) {
    const int room = std::min(kHeapWidth, Size.X - StatusLine->KeysEnd());
    const bool fits = room >= kHeapNarrowest;
    if (fits && room != Heap->Size.X) {
      TRect bounds(Size.X - room, Size.Y - 1, Size.X, Size.Y);
      Heap->Locate(bounds);
    }
    if (bool(Heap->State & sfVisible) != fits) fits ? Heap->Show() : Heap->Hide();
  }
  Clock->Update();
  Heap->Update();
  ReportEndedPrintJobs();
  if (!smallScreenTold_ && (Size.X < kComplexWidth || Size.Y < kComplexHeight)) {
    // Once: on a smaller screen the dialogs' buttons lie beyond its edges without a word.
    smallScreenTold_ = true;
    // Its own size, clipped by a screen smaller still, and in the middle after every resize:
    // a box made as small as a screen of one row would be lost on the larger one after it.
    const std::vector<std::string> size = {std::to_string(Size.X) + "x" + std::to_string(Size.Y)};
    WideMessageBoxCentred({40, 6}, "\x03Нужен экран 80x25, сейчас %s", &size,
                          mfWarning | mfOKButton);
  }
}
