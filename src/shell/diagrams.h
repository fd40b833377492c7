// The diagrams in the complex: of the report in a results window, and of a data file the
// student picks from a program's menu; the window that shows them and the SVG file it writes.
#pragma once
#include <string>

#include "common/diagram.h"

// Puts a diagram window on the desktop (the next window number). svgPath is where its SVG key
// writes the diagrams.
void OpenDiagramWindow(TDiagramSet diagrams, const std::string& title, const std::string& svgPath);

// Computes the data file as `compute` does (the report goes to a scratch file that is removed
// afterwards; the data file is only read) and returns the diagrams of that solution. Empty when
// the file is no data file of a program that draws diagrams or its computation wrote no report;
// the errors of the computation have been shown, the progress messages are not.
TDiagramSet DiagramsOfDataFile(const std::string& dataPath);

// Whether the data file belongs to a program that draws diagrams (by its signature).
bool DrawsDiagrams(const std::string& dataPath);

// The menu item: the file dialog for a data file, then its diagrams in a window.
void ShowDiagramsOfDataFile();

// The name of the SVG file beside a data or results file: its name part with ".svg".
std::string SvgNameBeside(const std::string& fileName);
