#include "Conditioning/ZeroPhaseFilter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolva::Conditioning {

std::unique_ptr<ZeroPhaseFilter> ZeroPhaseFilter::make(std::vector<Biquad> sections,
                                                       double offset, double sampleRate) {
  if (sections.empty()) return nullptr;
  return std::unique_ptr<ZeroPhaseFilter>(
      new ZeroPhaseFilter(std::move(sections), offset, sampleRate));
}

double ZeroPhaseFilter::timeConstant(const Biquad& s) {
  const double d = s.a1 * s.a1 - 4 * s.a2;
  double r;
  if (d < 0) {
    r = std::sqrt(s.a2);
  } else {
    const double root = std::sqrt(d);
    r = std::max(std::abs((root - s.a1) / 2), std::abs((-s.a1 - root) / 2));
  }
  return (r > 0 && r < 1) ? -1 / std::log(r) : 0;
}

ZeroPhaseFilter::ZeroPhaseFilter(std::vector<Biquad> sections, double offset, double sampleRate)
    : forward_(sections), backward_(sections), offset_(offset) {
  double slowest = 0;
  for (const auto& s : sections) slowest = std::max(slowest, timeConstant(s));
  lookahead_ = std::size_t(std::ceil(16 * slowest));
  chunk_ = std::max(lookahead_, std::size_t(2 * sampleRate));
}

void ZeroPhaseFilter::backward(std::size_t count, std::size_t emit, std::vector<float>& out) {
  // In place; what follows the emitted samples still needs its forward-only
  // values for the next chunk, so they are kept aside and put back.
  const auto kept = pending_.begin() + std::ptrdiff_t(emit);
  const auto end = pending_.begin() + std::ptrdiff_t(count);
  pass_.assign(kept, end);
  backward_.reset();
  backward_.filterBackwards(std::span(pending_).first(count));
  out.insert(out.end(), pending_.begin(), kept);
  std::copy(pass_.begin(), pass_.end(), kept);
}

std::vector<float> ZeroPhaseFilter::process(std::span<const float> block) {
  if (block.empty()) return {};
  const std::size_t before = pending_.size();
  pending_.resize(before + block.size());
  double* in = pending_.data() + before;
  for (std::size_t i = 0; i < block.size(); ++i) in[i] = double(block[i]) - offset_;
  // Whole groups only, so that the forward pass's groups fall at the same
  // places in the stream however it comes in blocks.
  const std::size_t group = SegmentedCascade::groupLength;
  const std::size_t ready = (pending_.size() - filtered_) / group * group;
  forward_.filter(std::span(pending_).subspan(filtered_, ready));
  filtered_ += ready;

  std::vector<float> out;
  while (filtered_ >= chunk_ + lookahead_) {
    backward(chunk_ + lookahead_, chunk_, out);
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(chunk_));
    filtered_ -= chunk_;
  }
  return out;
}

std::vector<float> ZeroPhaseFilter::flush() {
  forward_.filter(std::span(pending_).subspan(filtered_));
  std::vector<float> out;
  backward(pending_.size(), pending_.size(), out);
  pending_.clear();
  filtered_ = 0;
  return out;
}

}  // namespace tolva::Conditioning
