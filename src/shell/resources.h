// Where the complex finds the files it reads at run time: the five instruction texts and the
// context-help file.
#pragma once
#include <string>

// The file `name` in the current directory when it is there, as the complex has always looked
// for it; otherwise the same file in the installed share directory of the program when this is
// an installed program that has it there; otherwise `name` itself (so a missing file is named
// to the student as before).
std::string ResourcePath(const std::string& name);

// The installed share directory: the executable's directory followed by the relative path from
// the installed bin directory to the share directory, when that folder exists; otherwise empty
// (a program run from its build tree).
std::string InstalledDataDir();
