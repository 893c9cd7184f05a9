#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::AppServices {

// What the caller of a job decides beyond the session's own details. The job
// center passes its participant number, no prompt, no chaining, no terms and
// the sharing flag of its job context.
struct JobOptions {
  std::optional<std::int64_t> participants;  // the session's declared number when absent
  std::optional<std::string> prompt;
  bool chainsPreviousText = false;
  std::vector<std::string> terms;
  bool sharesAudioAtSpeechCuts = false;

  bool operator==(const JobOptions&) const = default;
};

}  // namespace tolva::AppServices
