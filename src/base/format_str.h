// Message templates: the text of a message box or of a sink message with "%s" placeholders.
#pragma once
#include <string>
#include <vector>

// Substitutes the "%s" placeholders in order ("%%" gives "%"); missing arguments give "".
std::string FormatStr(const std::string& templ, const std::vector<std::string>& args);
