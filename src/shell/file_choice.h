// Choosing a file: the file dialog of the task-run flows, results and instructions, and the
// tests the flows make on the names chosen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Runs the file dialog (open button only, history list 100, help context 1164) and returns the
// command that closed it. Unless that is cmCancel, fileName becomes the chosen file's full name
// (the wildcard's extension added to a name typed without one). A dialog that cannot be made
// counts as cancelled.
uint16_t RunFileDialog(const std::string& wildCard, const std::string& title,
                       const std::string& label, std::string& fileName);

// The file dialog again and again until the student names a file that may be written: one that
// does not exist, or one whose replacement they confirm. The question is asked with the file's
// name for its %s; No to it brings the dialog back. refuse, when given, turns a name down before
// that (it says why, and the dialog comes back). False when the student cancelled the dialog or
// the question; fileName then holds the last name chosen.
bool ChooseFileToWrite(const std::string& wildCard, const std::string& title,
                       const std::string& label, std::string& fileName,
                       const std::string& replaceQuestion,
                       const std::function<bool(const std::string&)>& refuse = {});

// A file is taken to exist when there is something of that name that is not a directory.
bool FileExists(const std::string& fileName);

// The name of an existing file to open: the name itself when that file exists; otherwise, when
// exactly one file of its folder has that name but for the case of its letters (as the file
// dialog's list matches names), that file's name; otherwise the name unchanged.
std::string ExistingFileName(const std::string& fileName);

// True when both names lead to one file: the same file on disk, or, for a file not made yet,
// the same path.
bool SameFile(const std::string& a, const std::string& b);

// A file name split into its directory (with the separator at its end), its name part and its
// extension (from the last dot of the last component on, the dot included).
struct TSplitName {
  std::string Dir;
  std::string Name;
  std::string Ext;
};
TSplitName SplitFileName(const std::string& fileName);
