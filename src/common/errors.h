// The two exceptions that unwind from deep inside a task run.
#pragma once
#include <stdexcept>
#include <string>

// A condition that ends the whole application after its message has been shown (an array
// position outside its array, a refused pivot of the canonical equations). Caught in main,
// which restores the terminal and closes every open file on the way out.
class TApplicationEnd : public std::exception {
 public:
  const char* what() const noexcept override { return "application end"; }
};

// A computation that cannot go on: an overflow of Real, a NaN or an infinity met by the
// arithmetic. what() is the Russian explanation (UTF-8) that the program's entry shows through
// the message sink after closing the report; the written flag stays false.
class TComputationError : public std::runtime_error {
 public:
  explicit TComputationError(const std::string& message) : std::runtime_error(message) {}
};
