/*
 * Gets file names from the user and tests them against the disk. ChooseFileToWrite loops over
 * RunFileDialog and lets a name through once the caller's refusal, the existence test and the
 * replace question are all passed. FileExists also serves ExistingFileName, which looks for a name
 * that differs only in case. Names travel as UTF-8 strings, and a failed lookup gives a plain
 * answer instead of an exception where an error code is taken.
 */
#include "shell/file_choice.h"

#include <sys/stat.h>

#include <filesystem>

#include "base/cp866.h"
#include "framework/desktop.h"
#include "framework/file_dialog.h"
#include "framework/letters.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "shell/shell_commands.h"

uint16_t RunFileDialog(const std::string& wildCard, const std::string& title,
                       const std::string& label, std::string& fileName) {
  auto* dialog = new TFileDialog(wildCard, title, label, fdOpenButton, kFileHistory);
  dialog->HelpCtx = hcFileDialog;
  if (!TProgram::Application->ValidView(dialog)) return cmCancel;
  const uint16_t command = TProgram::Desktop->ExecView(dialog);
  // The name must be read before the dialog is deleted; after a cancel the caller's string is
  // untouched.
  if (command != cmCancel) fileName = dialog->GetFileName();
  delete dialog;
  return command;
}

bool ChooseFileToWrite(const std::string& wildCard, const std::string& title,
                       const std::string& label, std::string& fileName,
                       const std::string& replaceQuestion,
                       const std::function<bool(const std::string&)>& refuse) {
  for (;;) {
    if (RunFileDialog(wildCard, title, label, fileName) == cmCancel) return false;
    if (refuse && refuse(fileName)) continue;
    if (!FileExists(fileName)) return true;
    switch (WideMessageBox(replaceQuestion, {fileName}, mfWarning | mfYesButton | mfNoButton)) {
      case cmYes:
        return true;
      case cmNo:
        continue;
      // Closing the question without Yes or No gives up the whole choice, while No only repeats
      // the dialog.
      default:
        return false;
    }
  }
}

bool FileExists(const std::string& fileName) {
  struct stat st;
  return !fileName.empty() && stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {

// Decoding first lets a letter of several bytes, such as a Cyrillic one, be folded as one
// character.
std::u32string Folded(const std::string& utf8) {
  std::u32string text = Utf8ToU32(utf8);
  for (char32_t& c : text) c = FoldCase(c);
  return text;
}

}  // namespace

std::string ExistingFileName(const std::string& fileName) {
  namespace fs = std::filesystem;
  if (fileName.empty() || FileExists(fileName)) return fileName;
  const fs::path path(fileName);
  const std::u32string wanted = Folded(path.filename().string());
  std::error_code error;
  fs::directory_iterator entries(path.has_parent_path() ? path.parent_path() : fs::path("."),
                                 error);
  if (error) return fileName;
  std::string found;
  int matches = 0;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (Folded(name) != wanted) continue;
    // For a bare name the parent path is empty, so the result is "arch.dat" and not "./arch.dat",
    // although "." was searched.
    const std::string candidate = (path.parent_path() / name).string();
    if (!FileExists(candidate)) continue;
    found = candidate;
    ++matches;
  }
  // Two files that differ only in case: the student must say which one.
  return matches == 1 ? found : fileName;
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  // This fails when a file is not there yet; the paths are then compared as text, so "./a.dat"
  // still equals "a.dat".
  if (fs::equivalent(a, b, error)) return true;
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

TSplitName SplitFileName(const std::string& fileName) {
  TSplitName split;
  const size_t slash = fileName.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  split.Dir = fileName.substr(0, nameStart);
  const size_t dot = fileName.rfind('.');
  // A dot before the name belongs to a folder: "v1.2/arch" has no extension. "work/arch.dat"
  // splits into "work/", "arch" and ".dat", which joined again give the input.
  const size_t nameEnd = dot == std::string::npos || dot < nameStart ? fileName.size() : dot;
  split.Name = fileName.substr(nameStart, nameEnd - nameStart);
  split.Ext = fileName.substr(nameEnd);
  return split;
}
