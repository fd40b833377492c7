// The diagrams of a task as a standalone SVG file for a written report: black strokes on
// white, hatched plots, axes with their units, the labelled values in text.
#pragma once
#include <string>

#include "common/diagram.h"

// The whole SVG document (UTF-8).
std::string DiagramSvgText(const TDiagramSet& set);

// Writes it as every file of the program is written (file_replace.h); false with the reason, in
// Russian, when the file could not be written.
bool WriteDiagramSvg(const std::string& path, const TDiagramSet& set, std::string& reason);

// The message when the SVG file cannot be written; its "%s" arguments are the file's name and
// the reason.
extern const char* const kDiagramsWriteFailedMessage;
