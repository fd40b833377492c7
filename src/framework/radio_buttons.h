// TRadioButtons: one of several items; Value is the selected index.
#pragma once
#include "framework/cluster.h"

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) const override;
  void Press(int item) override;
  void MovedTo(int item) override;
  void SetData(const void* record) override;
};
