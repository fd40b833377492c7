#include "arch/dialogs/arch_entries.h"

#include "arch/arch_data_file.h"
#include "arch/arch_input.h"
#include "arch/arch_program.h"
#include "arch/dialogs/arch_screen_views.h"
#include "common/dialogs/task_protocol.h"
#include "framework/keys.h"

namespace {

// The arch program's column of the protocol. The load lists and the work lists stay after the
// entry (under the shell's flag), so there is nothing to free at its end.
TTaskProtocol ArchProtocol(bool& collectionsExist, TArchInputViews& views) {
  TArchTask& task = ArchTask();
  TTaskProtocol p;
  p.QuestionText = kArchCorrectionQuestion;
  p.QuestionOptions = kArchQuestionOptions;
  p.EditUnlessNo = true;
  p.WithoutEditing = TTaskProtocol::TWithoutEditing::ReportAtOnce;
  p.RunInput = [&task, &views, &collectionsExist](bool editMode) {
    return EnterArchTask(views, task, editMode, collectionsExist);
  };
  p.Load = [&task, &collectionsExist](const std::string& path) {
    return LoadArchTask(path, task, collectionsExist);
  };
  p.Save = [&task](const std::string& path) { return SaveArchTask(path, task); };
  p.ComputeAndReport = [&task](const std::string& path) { return ComputeArchReport(path, task); };
  return p;
}

}  // namespace

bool ArchNewDataEntry(const std::string& dataPath, const std::string& resultPath,
                      bool& archCollectionsExist) {
  TArchScreenViews views;
  TTaskProtocol p = ArchProtocol(archCollectionsExist, views);
  p.ResetInput = [] { ResetArchInput(ArchTask()); };
  return RunNewDataEntry(p, dataPath, resultPath);
}

bool ArchOldDataEntry(const std::string& dataPath, const std::string& resultPath,
                      bool& archCollectionsExist) {
  // No reset: a file that is refused leaves the task of the last run as it was.
  TArchScreenViews views;
  return RunOldDataEntry(ArchProtocol(archCollectionsExist, views), dataPath, resultPath);
}

const TProgramScreen kArchScreen = {
    .Program = &kArchProgram,
    .NewDataEntry = ArchNewDataEntry,
    .OldDataEntry = ArchOldDataEntry,
    .LastDiagrams = [] { return LastArchDiagrams(); },
    .Menu = {.Name = "~2~ Арка",
             .Help = 1055,
             .NewCommand = cmArchNew,
             .NewHelp = 1057,
             .NewKeyName = "F4",
             .NewKey = kbF4,
             .OldCommand = cmArchOld,
             .OldHelp = 1056,
             .InstrCommand = cmArchInstr,
             .Instruction = 1,
             .InstrKeyName = "F8",
             .InstrKey = kbF8,
             .StatusKey = "~F4~ZEBR"},
};
