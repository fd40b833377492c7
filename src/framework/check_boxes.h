// TCheckBoxes: any combination of items; bit i of Value is item i.
#pragma once
#include "framework/cluster.h"

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) const override;
  void Press(int item) override;
};
