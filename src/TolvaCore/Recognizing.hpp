#pragma once
#include "TolvaCore/DecodingOptions.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/RawRecognition.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace tolva::TolvaCore {

// A speech recogniser. Implementations recognise one chunk at a time on
// their own executor; each call blocks its caller until it is done.
class Recognizing {
 public:
  // 30 seconds at 16,000 samples per second.
  static constexpr std::size_t maximumSamples = 480000;

  virtual ~Recognizing() = default;

  // The identifier of the recognition model.
  virtual std::string modelID() const = 0;

  // Loads the model; when it is loaded already, reports 1 at once and
  // returns. Throws the recogniser's error when the model cannot be loaded.
  virtual void prepare(const ProgressHandler& progress) = 0;

  // Recognises mono samples at 16,000 per second; word times count from the
  // first sample. No samples give RawRecognition::empty(). Throws the
  // recogniser's error for more than maximumSamples, before prepare, for a
  // language the model does not know, for conditionOnPreviousText, and when
  // word times are asked for but cannot be produced.
  virtual RawRecognition recognize(const std::vector<float>& samples, const DecodingOptions& options) = 0;

  // Releases the model; prepare loads it again.
  virtual void unload() noexcept = 0;
};

}  // namespace tolva::TolvaCore
