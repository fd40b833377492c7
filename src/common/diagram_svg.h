// The diagrams of a task as a standalone SVG file for a written report: black strokes on
// white, hatched plots, axes with their units, the labelled values in text.
#pragma once
#include <string>

#include "common/diagram.h"

// The whole SVG document (UTF-8).
std::string DiagramSvgText(const TDiagramSet& set);

// Writes it through a temporary file in the same folder, renamed over the name when complete;
// false when the file could not be written.
bool WriteDiagramSvg(const std::string& path, const TDiagramSet& set);
