#pragma once
#include <cstddef>
#include <memory>
#include <span>

namespace tolva::SessionReview {

// Changes the speed of mono sound without changing its pitch (FFmpeg's
// atempo filter): about n / tempo samples come out for n that go in.
// Use it from one thread.
class TempoChange {
 public:
  // Throws std::runtime_error when the filter cannot be set up.
  TempoChange(double sampleRate, double tempo);
  ~TempoChange();
  TempoChange(const TempoChange&) = delete;
  TempoChange& operator=(const TempoChange&) = delete;

  void push(std::span<const float> samples);
  // No more input: what the filter still holds comes out.
  void finish();
  bool isFinished() const { return isFinished_; }
  // Fills `out` from what has come out so far; answers how many were written.
  std::size_t take(std::span<float> out);

 private:
  struct Graph;
  std::unique_ptr<Graph> graph_;
  bool isFinished_ = false;
};

}  // namespace tolva::SessionReview
