// A task the statics cannot compute: the values passed the input checks but lie on a boundary
// where the mechanics has no answer (a division by zero, the root of a negative number, an
// iteration that does not converge). Thrown before anything is written; the program shows the
// message (options 0x0401) and the written flag stays false.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

class TArchRefusal : public std::runtime_error {
 public:
  explicit TArchRefusal(std::string text, std::vector<std::string> args = {})
      : std::runtime_error(text), Text(std::move(text)), Args(std::move(args)) {}
  std::string Text;  // message template with its line breaks and centring marks
  std::vector<std::string> Args;
};
