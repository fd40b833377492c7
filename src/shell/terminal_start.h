// Taking over the terminal at the start of the complex.
#pragma once
#include <memory>
#include <string>

#include "framework/terminal/terminal.h"

// The controlling terminal, ready for the screen; nullptr when it cannot be had, with failure
// set to the one line the program prints before it ends: "Невозможно открыть терминал ",
// what was tried and why it failed.
std::unique_ptr<TTerminal> OpenComplexTerminal(std::string& failure);
