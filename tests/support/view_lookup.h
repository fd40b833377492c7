// Finding views on the virtual screen in tests: the subviews of a group of one type.
#pragma once
#include <vector>

#include "framework/group.h"

// The subviews of a group of one type, in insertion order (bottom first).
template <class T>
std::vector<T*> ViewsOf(TGroup* group) {
  std::vector<T*> out;
  for (TView* v : group->Subviews())
    if (auto* t = dynamic_cast<T*>(v)) out.push_back(t);
  return out;
}
