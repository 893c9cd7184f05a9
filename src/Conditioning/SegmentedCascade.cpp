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

// Samples are x[0], x[step], x[2 * step], ...: step -1 walks backwards.
void sampleBySample(const Biquad& c, State& st, double* x, std::size_t count, std::ptrdiff_t step) {
  for (std::size_t i = 0; i < count; ++i, x += step) {
    const double in = *x;
    const double y = c.b0 * in + st.s1;
    st.s1 = (c.b1 * in + st.s2) - c.a1 * y;
    st.s2 = c.b2 * in - c.a2 * y;
    *x = y;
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

// One group of `lanes` segments, in place, sample i at x[step * i]; the
// first segment starts from the section's state, the others from zero until
// they are corrected.
template <std::ptrdiff_t step>
[[gnu::always_inline]] inline void oneGroup(Section& s, double* x) {
  constexpr auto length = std::ptrdiff_t(segment);
  const Biquad& c = s.coefficients;
  Doubles s1[vectors] = {}, s2[vectors] = {};
  s1[0][0] = s.state.s1;
  s2[0][0] = s.state.s2;
  for (std::ptrdiff_t n = 0; n < length; ++n) {
#pragma GCC unroll 4
    for (std::ptrdiff_t v = 0; v < std::ptrdiff_t(vectors); ++v) {
      double* at = x + step * (v * std::ptrdiff_t(perVector) * length + n);
      const Doubles in = {at[0], at[step * length], at[step * 2 * length], at[step * 3 * length]};
      const Doubles y = c.b0 * in + s1[v];
      s1[v] = (c.b1 * in + s2[v]) - c.a1 * y;
      s2[v] = c.b2 * in - c.a2 * y;
      at[0] = y[0];
      at[step * length] = y[1];
      at[step * 2 * length] = y[2];
      at[step * 3 * length] = y[3];
    }
  }
  // Each later segment gets the response to the state the one before it
  // ended in, which in turn carries on into its own end state.
  State carried{s1[0][0], s2[0][0]};
  for (std::size_t p = 1; p < lanes; ++p) {
    double* y = x + step * std::ptrdiff_t(p) * length;
    const double a = carried.s1, b = carried.s2;
    for (std::ptrdiff_t n = 0; n < length; ++n) y[step * n] += s.fromFirst[std::size_t(n)] * a + s.fromSecond[std::size_t(n)] * b;
    const auto& [first, second] = s.afterSegment;
    carried = {s1[p / perVector][p % perVector] + (first.s1 * a + second.s1 * b),
               s2[p / perVector][p % perVector] + (first.s2 * a + second.s2 * b)};
  }
  s.state = carried;
}

template <std::ptrdiff_t step>
[[gnu::always_inline]] inline void groupsBody(Section& s, double* x, std::size_t groups) {
  constexpr auto group = std::ptrdiff_t(SegmentedCascade::groupLength);
  for (std::ptrdiff_t g = 0; g < std::ptrdiff_t(groups); ++g) oneGroup<step>(s, x + step * g * group);
}

void groupsPortable(Section& s, double* x, std::size_t groups, bool backwards) {
  backwards ? groupsBody<-1>(s, x, groups) : groupsBody<1>(s, x, groups);
}

// Runs whole groups from x on, forwards or (backwards) from x down.
using Groups = void (*)(Section&, double*, std::size_t, bool);

#if defined(__x86_64__)
// With FMA the compiler fuses the multiply-adds, which shortens the wait
// from one sample to the next; the result differs by rounding only.
[[gnu::target("avx2,fma")]] void groupsFused(Section& s, double* x, std::size_t groups, bool backwards) {
  backwards ? groupsBody<-1>(s, x, groups) : groupsBody<1>(s, x, groups);
}

Groups chooseGroups() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") ? groupsFused : groupsPortable;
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

void SegmentedCascade::filter(std::span<double> block) { run(block, false); }

void SegmentedCascade::filterBackwards(std::span<double> block) { run(block, true); }

void SegmentedCascade::run(std::span<double> block, bool backwards) {
  static const Groups groups = chooseGroups();
  if (block.empty()) return;
  const std::size_t whole = block.size() / groupLength;
  const std::size_t rest = block.size() - whole * groupLength;
  for (auto& s : sections_) {
    if (backwards) {
      groups(s, &block.back(), whole, true);
      if (rest > 0) sampleBySample(s.coefficients, s.state, block.data() + rest - 1, rest, -1);
    } else {
      groups(s, block.data(), whole, false);
      sampleBySample(s.coefficients, s.state, block.data() + whole * groupLength, rest, 1);
    }
  }
}

void SegmentedCascade::reset() {
  for (auto& s : sections_) s.state = {};
}

}  // namespace tolva::Conditioning
