// The fields of the programs' input dialogs: an input line with its label, a cluster with its
// caption, each made, given its help context and inserted in one call, in the order the
// dialog's tab order wants them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/geometry.h"
#include "framework/group.h"
#include "framework/static_text.h"

class TInputLine;

// An input line at `bounds` of at most maxLen characters with the help context, then its label
// at labelAt (a click or the label's hot letter selects the line).
TInputLine* AddLabelledInput(TGroup& dialog, const TRect& bounds, int maxLen, uint16_t help,
                             const TRect& labelAt, const std::string& label);
// The same with the label inserted before its line, for the dialogs whose views stand in that
// order (the stability program's header).
TInputLine* AddLabelBeforeInput(TGroup& dialog, const TRect& labelAt, const std::string& label,
                                const TRect& bounds, int maxLen, uint16_t help);

// A cluster (TRadioButtons, TCheckBoxes) of the items at `bounds` with the help context.
template <typename TClusterKind>
TClusterKind* AddCluster(TGroup& dialog, const TRect& bounds, std::vector<std::string> items,
                         uint16_t help) {
  auto* cluster = new TClusterKind(bounds, std::move(items));
  cluster->HelpCtx = help;
  dialog.Insert(cluster);
  return cluster;
}

// The same, then its caption at captionAt.
template <typename TClusterKind>
TClusterKind* AddCluster(TGroup& dialog, const TRect& bounds, std::vector<std::string> items,
                         uint16_t help, const TRect& captionAt, const std::string& caption) {
  TClusterKind* cluster = AddCluster<TClusterKind>(dialog, bounds, std::move(items), help);
  dialog.Insert(new TStaticText(captionAt, caption));
  return cluster;
}
