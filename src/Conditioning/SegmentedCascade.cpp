#include "Conditioning/SegmentedCascade.hpp"

#include <cassert>

namespace tolva::Conditioning {
namespace {

using Section = SegmentedCascade::Section;
using State = BiquadCascade::State;
constexpr std::size_t lanes = SegmentedCascade::lanes;
constexpr std::size_t segment = SegmentedCascade::segmentLength;

// Four doubles: one AVX register or two SSE registers.
using Doubles = double __attribute__((vector_size(32)));
constexpr std::size_t perVector = 4;
constexpr std::size_t vectors = lanes / perVector;

void sampleBySample(const Biquad& c, State& st, std::span<double> block) {
  for (double& sample : block) {
    const double x = sample;
    const double y = c.b0 * x + st.s1;
    st.s1 = (c.b1 * x + st.s2) - c.a1 * y;
    st.s2 = c.b2 * x - c.a2 * y;
    sample = y;
  }
}

// The response with no input to `start`, and the state it ends in.
State freeResponse(const Biquad& c, State start, double* out) {
  for (std::size_t n = 0; n < segment; ++n) {
    const double y = start.s1;
    start.s1 = start.s2 - c.a1 * y;
    start.s2 = -c.a2 * y;
    out[n] = y;
  }
  return start;
}

// One group of `lanes` segments, in place; the first segment starts from the
// section's state, the others from zero until they are corrected.
[[gnu::always_inline]] inline void oneGroup(Section& s, double* x) {
  const Biquad& c = s.coefficients;
  Doubles s1[vectors] = {}, s2[vectors] = {};
  s1[0][0] = s.state.s1;
  s2[0][0] = s.state.s2;
  for (std::size_t n = 0; n < segment; ++n) {
#pragma GCC unroll 4
    for (std::size_t v = 0; v < vectors; ++v) {
      double* at = x + v * perVector * segment + n;
      const Doubles in = {at[0], at[segment], at[2 * segment], at[3 * segment]};
      const Doubles y = c.b0 * in + s1[v];
      s1[v] = (c.b1 * in + s2[v]) - c.a1 * y;
      s2[v] = c.b2 * in - c.a2 * y;
      at[0] = y[0];
      at[segment] = y[1];
      at[2 * segment] = y[2];
      at[3 * segment] = y[3];
    }
  }
  // Each later segment gets the response to the state the one before it
  // ended in, which in turn carries on into its own end state.
  State carried{s1[0][0], s2[0][0]};
  for (std::size_t p = 1; p < lanes; ++p) {
    double* y = x + p * segment;
    const double a = carried.s1, b = carried.s2;
    for (std::size_t n = 0; n < segment; ++n) y[n] += s.fromFirst[n] * a + s.fromSecond[n] * b;
    const auto& [first, second] = s.afterSegment;
    carried = {s1[p / perVector][p % perVector] + (first.s1 * a + second.s1 * b),
               s2[p / perVector][p % perVector] + (first.s2 * a + second.s2 * b)};
  }
  s.state = carried;
}

void groupsPortable(Section& s, double* x, std::size_t groups) {
  for (std::size_t g = 0; g < groups; ++g) oneGroup(s, x + g * SegmentedCascade::groupLength);
}

using Groups = void (*)(Section&, double*, std::size_t);

#if defined(__x86_64__)
// AVX only, not FMA: every processor then gives the same bits.
[[gnu::target("avx")]] void groupsAvx(Section& s, double* x, std::size_t groups) {
  for (std::size_t g = 0; g < groups; ++g) oneGroup(s, x + g * SegmentedCascade::groupLength);
}

Groups chooseGroups() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") ? groupsAvx : groupsPortable;
}
#else
Groups chooseGroups() { return groupsPortable; }
#endif

}  // namespace

SegmentedCascade::SegmentedCascade(const std::vector<Biquad>& sections) {
  assert(!sections.empty());
  for (const auto& c : sections) {
    Section s{c, {}, std::vector<double>(segment), std::vector<double>(segment), {}};
    s.afterSegment[0] = freeResponse(c, {1, 0}, s.fromFirst.data());
    s.afterSegment[1] = freeResponse(c, {0, 1}, s.fromSecond.data());
    sections_.push_back(std::move(s));
  }
}

void SegmentedCascade::filter(std::span<double> block) {
  static const Groups groups = chooseGroups();
  const std::size_t whole = block.size() / groupLength;
  for (auto& s : sections_) {
    groups(s, block.data(), whole);
    sampleBySample(s.coefficients, s.state, block.subspan(whole * groupLength));
  }
}

void SegmentedCascade::reset() {
  for (auto& s : sections_) s.state = {};
}

}  // namespace tolva::Conditioning
