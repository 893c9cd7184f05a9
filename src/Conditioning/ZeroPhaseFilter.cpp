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
    : sections_(std::move(sections)), forward_(sections_), offset_(offset) {
  double slowest = 0;
  for (const auto& s : sections_) slowest = std::max(slowest, timeConstant(s));
  lookahead_ = std::size_t(std::ceil(16 * slowest));
  chunk_ = std::max(lookahead_, std::size_t(2 * sampleRate));
}

void ZeroPhaseFilter::backward(std::span<double> samples) const {
  std::reverse(samples.begin(), samples.end());
  BiquadCascade fresh(sections_);
  fresh.filter(samples);
  std::reverse(samples.begin(), samples.end());
}

std::vector<float> ZeroPhaseFilter::process(std::span<const float> block) {
  if (block.empty()) return {};
  const std::size_t before = pending_.size();
  pending_.resize(before + block.size());
  for (std::size_t i = 0; i < block.size(); ++i) pending_[before + i] = double(block[i]) - offset_;
  forward_.filter(std::span(pending_).subspan(before));

  std::vector<float> out;
  std::vector<double> pass;
  while (pending_.size() >= chunk_ + lookahead_) {
    pass.assign(pending_.begin(), pending_.begin() + std::ptrdiff_t(chunk_ + lookahead_));
    backward(pass);
    out.insert(out.end(), pass.begin(), pass.begin() + std::ptrdiff_t(chunk_));
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(chunk_));
  }
  return out;
}

std::vector<float> ZeroPhaseFilter::flush() {
  backward(pending_);
  std::vector<float> out(pending_.begin(), pending_.end());
  pending_.clear();
  return out;
}

}  // namespace tolva::Conditioning
