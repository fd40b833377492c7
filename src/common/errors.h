// The exceptions that unwind from deep inside a task run.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>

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

// The canonical equations refused a pivot: the system is not what the student meant it to be.
// Message() is the program's message template (centring marks, line breaks). Thrown by the
// computation inside RunAndReport, which keeps the report as far as it got, shows the message
// and ends the run.
class TRefusedPivot : public std::exception {
 public:
  explicit TRefusedPivot(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return "refused pivot"; }

 private:
  std::string message_;
};
