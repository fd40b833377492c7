// What the two entries of every calculation program share: the order of the steps (input,
// saving, computing, reporting), the correction question for old data, the backup of the old
// data file, and the save-failure messages. Each program fills in its column: its dialogs,
// checks, Load, Save, computation and report, and the few places where the programs differ.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct TTaskProtocol {
  // What happens when the correction question is not answered with editing.
  enum class TWithoutEditing {
    // arch: no backup and no save; the report is produced at once from the loaded data, and
    // if that fails the entry goes on as if editing had been asked for
    ReportAtOnce,
    // force method, displacement method: the loaded arrays are checked, then as after editing
    CheckThenAsAfterEditing,
    // stability: as after editing (backup, save, report)
    AsAfterEditing,
  };

  // The correction question, with its leading line breaks and centring mark, and its options.
  std::string QuestionText;
  uint16_t QuestionOptions = 0x0301;
  // Editing runs on any answer but cmNo (arch: Escape too), or on cmYes only; then Escape
  // abandons the task, as it does in every other window, before the data file is touched.
  bool EditUnlessNo = false;
  TWithoutEditing WithoutEditing = TWithoutEditing::AsAfterEditing;
  // Force method and displacement method check the entered arrays before the report of new
  // data and before the backup of old data.
  bool CheckArrays = false;

  // The program's parts. Input returns false when the student cancelled a dialog.
  std::function<void()> ResetInput;
  std::function<bool(bool editMode)> RunInput;
  std::function<bool(const std::string& dataPath)> Load;  // shows its own messages
  std::function<bool(const std::string& dataPath)> Save;  // shows nothing
  std::function<bool()> CheckEnteredArrays;               // shows its own messages
  // Computes and writes the report; true when the report was written.
  std::function<bool(const std::string& resultPath)> ComputeAndReport;
  // Frees the program's work arrays at the end of the entry (may be empty).
  std::function<void()> FreeWorkArrays;
};

// The new-data entry: returns the written flag.
bool RunNewDataEntry(const TTaskProtocol& protocol, const std::string& dataPath,
                     const std::string& resultPath);

// The old-data entry: returns the written flag.
bool RunOldDataEntry(const TTaskProtocol& protocol, const std::string& dataPath,
                     const std::string& resultPath);

// The backup of old data: the data file (the file a symbolic link of that name leads to) becomes
// its name part + ".bak" in the folder of that file, replacing an older backup of that name; the
// data file's name keeps it until the save replaces it. Returns false after a message when the
// old backup cannot be deleted or the file cannot be given the backup's name; the data file is
// then untouched.
bool MakeBackup(const std::string& dataPath);
