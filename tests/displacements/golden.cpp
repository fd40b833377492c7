#include "golden.h"

namespace displacement_test {

std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "displacements";
}

}  // namespace displacement_test
