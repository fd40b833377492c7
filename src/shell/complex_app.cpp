#include "shell/complex_app.h"

#include "common/dialogs/program_entries.h"
#include "framework/gadgets.h"
#include "shell/complex_menu.h"
#include "shell/hint_status_line.h"
#include "shell/instructions.h"
#include "shell/results.h"
#include "shell/service_windows.h"
#include "shell/shell_commands.h"
#include "shell/shell_state.h"
#include "shell/startup_notice.h"
#include "shell/task_flows.h"
#include "tutorial/dialog_tutorial.h"

namespace {

struct TProgramCommands {
  const char* Key;
  uint16_t New;
  uint16_t Old;
};

constexpr TProgramCommands kPrograms[] = {
    {kArchKey, cmArchNew, cmArchOld},
    {kForceKey, cmForceNew, cmForceOld},
    {kDisplacementKey, cmDisplNew, cmDisplOld},
    {kStabilityKey, cmStabilityNew, cmStabilityOld},
};

}  // namespace

TComplexApp::TComplexApp(TTerminal* terminal, bool showStartupNotice)
    : TApplication(terminal, {&TComplexApp::InitStatusLine, &TComplexApp::InitMenuBar, nullptr}) {
  // A program whose entries are not there yet keeps its task-run commands (and their keys) off.
  for (const TProgramCommands& p : kPrograms) {
    if (!HasNewDataEntry(p.Key)) DisableCommand(p.New);
    if (!HasOldDataEntry(p.Key)) DisableCommand(p.Old);
  }
  TRect r = GetExtent();
  r.A.X = r.B.X - 9;
  r.B.Y = r.A.Y + 1;
  Clock = new TClockView(r);
  Clock->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(Clock);
  r = GetExtent();
  r.A.X = r.B.X - 9;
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
  if (HelpInUse || event.What != evCommand || event.Message.Command != cmHelp) return;
  HelpInUse = true;
  const bool shown = ShowContextHelp(GetHelpCtx());
  HelpInUse = false;
  if (shown) ClearEvent(event);
}

const TPalette* TComplexApp::GetPalette() const {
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
  TApplication::HandleEvent(event);
  if (event.What != evCommand) return;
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
    case cmForceNew:
      RunNewDataFlow(kForceKey);
      break;
    case cmForceOld:
      RunOldDataFlow(kForceKey);
      break;
    case cmCalculator:
      OpenCalculator();
      break;
    case cmStabilityNew:
      RunNewDataFlow(kStabilityKey);
      break;
    case cmStabilityOld:
      RunOldDataFlow(kStabilityKey);
      break;
    case cmDisplNew:
      RunNewDataFlow(kDisplacementKey);
      break;
    case cmDisplOld:
      RunOldDataFlow(kDisplacementKey);
      break;
    case cmArchNew:
      RunNewDataFlow(kArchKey);
      break;
    case cmCatalogue:
      ShowCatalogue();
      break;
    case cmTutorial:
      RunDialogTutorial();
      break;
    case cmArchOld:
      RunOldDataFlow(kArchKey);
      break;
    case cmPrintResults:
      PrintResults();
      break;
    case cmArchInstr:
      ShowInstruction(1);
      break;
    case cmForceInstr:
      ShowInstruction(3);
      break;
    case cmStabilityInstr:
      ShowInstruction(4);
      break;
    case cmDisplInstr:
      ShowInstruction(5);
      break;
    case cmViewResults:
      ViewResults();
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TComplexApp::Idle() {
  TApplication::Idle();
  Clock->Update();
  Heap->Update();
}
