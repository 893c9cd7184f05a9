#pragma once
// What an engine call ended with: its value, or the exception it threw,
// kept as thrown so that a model can catch it by its own type.
#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace tolva::ScreenRuntime {

template <class T>
class Outcome {
 public:
  static Outcome success(T value) { return Outcome(std::move(value)); }
  static Outcome failure(std::exception_ptr error) { return Outcome(error); }

  bool succeeded() const { return std::holds_alternative<T>(state_); }
  // The value; rethrows the call's exception, unchanged, when it failed.
  T& value() {
    if (auto* error = std::get_if<std::exception_ptr>(&state_)) std::rethrow_exception(*error);
    return std::get<T>(state_);
  }
  // The exception when the call failed; null when it succeeded.
  std::exception_ptr error() const {
    const auto* error = std::get_if<std::exception_ptr>(&state_);
    return error ? *error : nullptr;
  }

 private:
  explicit Outcome(T value) : state_(std::move(value)) {}
  explicit Outcome(std::exception_ptr error) : state_(error) {}
  std::variant<T, std::exception_ptr> state_;
};

// The outcome of a call that returns nothing.
template <>
class Outcome<void> {
 public:
  static Outcome success() { return Outcome(nullptr); }
  static Outcome failure(std::exception_ptr error) { return Outcome(error); }

  bool succeeded() const { return !error_; }
  // Rethrows the call's exception, unchanged, when it failed.
  void value() const {
    if (error_) std::rethrow_exception(error_);
  }
  std::exception_ptr error() const { return error_; }

 private:
  explicit Outcome(std::exception_ptr error) : error_(error) {}
  std::exception_ptr error_;
};

}  // namespace tolva::ScreenRuntime
