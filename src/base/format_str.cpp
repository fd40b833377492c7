/*
 * Copies the template byte by byte, giving each "%s" the next argument in turn; surplus arguments
 * are dropped, and a lone or trailing '%' stays as it is.
 */
#include "base/format_str.h"

std::string FormatStr(const std::string& templ, const std::vector<std::string>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '%' && i + 1 < templ.size()) {
      if (templ[i + 1] == 's') {
        if (next < args.size()) out += args[next];
        ++next;
        ++i;
        continue;
      }
      if (templ[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}
