#include "Conditioning/BiquadCascade.hpp"

#include <cassert>
#include <utility>

namespace tolva::Conditioning {

BiquadCascade::BiquadCascade(std::vector<Biquad> sections)
    : sections_(std::move(sections)), state_(sections_.size()) {
  assert(!sections_.empty());
}

void BiquadCascade::filter(std::span<double> block) {
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const Biquad c = sections_[s];
    State st = state_[s];
    for (double& sample : block) {
      const double x = sample;
      const double y = c.b0 * x + c.b1 * st.x1 + c.b2 * st.x2 - c.a1 * st.y1 - c.a2 * st.y2;
      st.x2 = st.x1;
      st.x1 = x;
      st.y2 = st.y1;
      st.y1 = y;
      sample = y;
    }
    state_[s] = st;
  }
}

}  // namespace tolva::Conditioning
