#include "Conditioning/BiquadCascade.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

namespace tolva::Conditioning {

BiquadCascade::BiquadCascade(std::vector<Biquad> sections)
    : sections_(std::move(sections)), state_(sections_.size()) {
  assert(!sections_.empty());
}

namespace {

// Sample by sample through every section, so that the sections' recursions
// overlap in the processor instead of running one after another; with the
// count known the state stays in registers.
template <std::size_t N>
void run(const Biquad* sections, BiquadCascade::State* state, std::span<double> block) {
  std::array<Biquad, N> c;
  std::array<BiquadCascade::State, N> st;
  std::copy_n(sections, N, c.begin());
  std::copy_n(state, N, st.begin());
  for (double& sample : block) {
    double x = sample;
    for (std::size_t s = 0; s < N; ++s) {
      const double y = c[s].b0 * x + st[s].s1;
      // The terms that do not wait for y first: a shorter path per sample.
      st[s].s1 = (c[s].b1 * x + st[s].s2) - c[s].a1 * y;
      st[s].s2 = c[s].b2 * x - c[s].a2 * y;
      x = y;
    }
    sample = x;
  }
  std::copy_n(st.begin(), N, state);
}

}  // namespace

void BiquadCascade::filter(std::span<double> block) {
  Biquad* c = sections_.data();
  State* st = state_.data();
  switch (sections_.size()) {
    case 1: return run<1>(c, st, block);
    case 2: return run<2>(c, st, block);
    case 3: return run<3>(c, st, block);
    case 4: return run<4>(c, st, block);
    case 5: return run<5>(c, st, block);
    default:
      // Longer cascades in groups of four.
      for (std::size_t s = 0; s < sections_.size(); s += 4) {
        const std::size_t n = std::min<std::size_t>(4, sections_.size() - s);
        switch (n) {
          case 1: run<1>(c + s, st + s, block); break;
          case 2: run<2>(c + s, st + s, block); break;
          case 3: run<3>(c + s, st + s, block); break;
          default: run<4>(c + s, st + s, block); break;
        }
      }
  }
}

}  // namespace tolva::Conditioning
