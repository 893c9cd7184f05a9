#include "Conditioning/Conditioner.hpp"

#include <algorithm>
#include <cmath>

#include "AudioIO/PCMFileWriter.hpp"
#include "Conditioning/FilterSections.hpp"
#include "Conditioning/GainStage.hpp"
#include "Conditioning/Limiter.hpp"
#include "Conditioning/ResampleStage.hpp"
#include "Conditioning/SpeakerGainCurve.hpp"
#include "Conditioning/ZeroPhaseFilter.hpp"

namespace tolva::Conditioning::Conditioner {
namespace {

using Chain = std::vector<std::unique_ptr<ConditioningStage>>;

std::vector<float> through(Chain& chain, std::size_t first, std::vector<float> samples) {
  for (std::size_t k = first; k < chain.size(); ++k) samples = chain[k]->process(samples);
  return samples;
}

void stream(TolvaCore::PCMSource& source, Chain& chain, AudioIO::PCMFileWriter& writer,
            const std::function<void(double)>& progress, std::int64_t blockSize,
            const TolvaCore::StopToken& stop) {
  const std::int64_t total = source.frameCount();
  const std::int64_t block = std::max<std::int64_t>(blockSize, 1);
  for (std::int64_t done = 0; done < total;) {
    TolvaCore::throwIfStopped(stop);
    const auto samples = source.readFrames(done, std::min(done + block, total));
    if (samples.empty()) break;
    writer.append(through(chain, 0, samples));
    done += std::int64_t(samples.size());
    if (progress) progress(double(done) / double(total));
  }
  // Each stage's remainder passes the later stages before their own flush.
  for (std::size_t k = 0; k < chain.size(); ++k) writer.append(through(chain, k + 1, chain[k]->flush()));
  writer.finish();
}

}  // namespace

double dcOffset(TolvaCore::PCMSource& source) {
  const std::int64_t oneSecond = std::llround(source.sampleRate());
  const auto samples = source.readFrames(0, std::min(source.frameCount(), oneSecond));
  if (samples.empty()) return 0;
  float sum = 0;
  for (float s : samples) sum += s;
  return double(sum / float(samples.size()));
}

Chain stages(const TolvaCore::ConditioningPlan& plan, const std::vector<TolvaCore::SpeakerTurn>& turns,
             TolvaCore::PCMSource& source) {
  const double fs = source.sampleRate();
  Chain chain;
  const double offset = plan.removeDC ? dcOffset(source) : 0;
  if (auto filter = ZeroPhaseFilter::make(filterSections(plan, fs), offset, fs)) {
    chain.push_back(std::move(filter));
  }
  chain.push_back(std::make_unique<GainStage>(float(std::pow(10.0, plan.gainDB / 20)),
                                              SpeakerGainCurve::make(turns, plan.speakerGainDB, fs)));
  chain.push_back(std::make_unique<Limiter>(plan.limiterCeilingDBTP, fs));
  if (fs != outputSampleRate) {
    chain.push_back(std::make_unique<ResampleStage>(fs));
    chain.push_back(std::make_unique<Limiter>(plan.limiterCeilingDBTP, outputSampleRate));
  }
  return chain;
}

void run(TolvaCore::PCMSource& source, const TolvaCore::ConditioningPlan& plan,
         const std::vector<TolvaCore::SpeakerTurn>& turns, const std::filesystem::path& output,
         const std::function<void(double)>& progress, std::int64_t blockSize,
         const TolvaCore::StopToken& stop) {
  auto chain = stages(plan, turns, source);
  AudioIO::PCMFileWriter writer(output, outputSampleRate);
  try {
    stream(source, chain, writer, progress, blockSize, stop);
  } catch (...) {
    // Clean-up only; the error that ended the run is what the caller sees.
    try {
      writer.finish();
    } catch (...) {
    }
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    throw;
  }
}

}  // namespace tolva::Conditioning::Conditioner
