#include "Capture/InputCapture.hpp"

#include "Capture/RecorderError.hpp"

namespace tolva::Capture {

InputCapture::InputCapture(Platform::AudioHost& host, const TolvaCore::Clock& continuousClock,
                           std::optional<Platform::AudioObjectID> deviceID)
    : host_(host), clock_(continuousClock), deviceID_(deviceID) {}

InputCapture::~InputCapture() { stop(); }

void InputCapture::start(std::int64_t runID, std::shared_ptr<CaptureStream> stream) {
  if (deviceID_) {
    const auto bound = host_.deviceUID(*deviceID_);
    if (!bound.ok()) throw RecorderError::engineFailed(bound.status);
  }
  const auto format = host_.inputFormat(deviceID_);
  if (!format.ok()) throw RecorderError::engineFailed(format.status);
  if (!(format.value.sampleRate > 0) || format.value.channelCount == 0) throw RecorderError::noInputAvailable();
  const double rate = format.value.sampleRate;

  auto opened = host_.openInput(
      deviceID_,
      [stream, rate, runID, &clock = clock_, &host = host_](const Platform::HostBuffer& buffer) {
        const std::size_t stride = buffer.stride < 2 ? 1 : std::size_t(buffer.stride);
        const std::size_t frames = buffer.values.size() / stride;
        if (frames == 0) return;
        CapturedBlock block;
        block.samples.reserve(frames);
        for (std::size_t index = 0; index < buffer.values.size() && block.samples.size() < frames; index += stride)
          block.samples.push_back(buffer.values[index]);
        block.sampleRate = rate;
        block.runID = runID;
        block.arrival = clock.now();
        block.hostSeconds =
            buffer.hostSeconds ? *buffer.hostSeconds : host.hostSeconds() - double(block.samples.size()) / rate;
        stream->yield(std::move(block));  // a block the stream refuses is lost
      },
      [stream, runID] { stream->yield(CaptureSignal::configurationChanged(runID)); });
  if (!opened.ok()) throw RecorderError::engineFailed(opened.status);
  input_ = std::move(opened.value);
  const auto started = input_->start();
  if (started != Platform::HostStatusCode::ok) {
    stop();
    throw std::system_error(started, Platform::audioHostCategory(), "start input");
  }
}

void InputCapture::stop() {
  if (!input_) return;
  input_->stop();
  input_.reset();
}

}  // namespace tolva::Capture
