#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Conditioning/ConditioningStage.hpp"
#include "TolvaCore/ConditioningPlan.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/SpeakerTurn.hpp"
#include "TolvaCore/StopToken.hpp"

namespace tolva::Conditioning {

// Conditions one track into the 16 kHz mono float sound recognition reads.
// Runs synchronously on the calling thread; the stages belong to the run.
namespace Conditioner {

inline constexpr double outputSampleRate = 16000;
inline constexpr std::int64_t defaultBlockSize = 32768;

// The chain for a plan and a source at rate fs: [filter], gain, limiter, and
// when fs is not 16 kHz, the resampler and a second limiter at 16 kHz.
// Throws the source's read error (the DC offset is measured here).
std::vector<std::unique_ptr<ConditioningStage>> stages(const TolvaCore::ConditioningPlan& plan,
                                                       const std::vector<TolvaCore::SpeakerTurn>& turns,
                                                       TolvaCore::PCMSource& source);

// The mean of the source's first second; 0 for an empty source.
double dcOffset(TolvaCore::PCMSource& source);

// Streams `source` through the chain in blocks of `blockSize` frames and
// writes the result to `output` ("caf" or "wav") at 16 kHz. `progress`, when
// given, gets input frames consumed over the total after each block. Checks
// `stop` between blocks (CancellationError).
// Errors before the file exists (the DC read, AudioIOError of creating the
// writer) leave `output` untouched. Any failure after that (a read or write
// error, cancellation, a file that cannot be finalised) removes the file and
// is passed on, so no partial conditioned file is left behind.
void run(TolvaCore::PCMSource& source, const TolvaCore::ConditioningPlan& plan,
         const std::vector<TolvaCore::SpeakerTurn>& turns, const std::filesystem::path& output,
         const std::function<void(double)>& progress = {}, std::int64_t blockSize = defaultBlockSize,
         const TolvaCore::StopToken& stop = {});

}  // namespace Conditioner

}  // namespace tolva::Conditioning
