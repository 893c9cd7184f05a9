#include "Platform/AudioOutput/PipeWireAudioOutput.hpp"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace tolva::Platform {
namespace {

class PipeWireStream final : public OutputStream {
 public:
  PipeWireStream(pw_thread_loop* loop, pw_core* core, const std::optional<std::string>& target, double rate,
                 AudioOutput::RenderHandler render)
      : loop_(loop), core_(core), target_(target), rate_(rate), render_(std::move(render)) {}
  ~PipeWireStream() override { stop(); }

  void start() override {
    if (stream_) return;
    pw_thread_loop_lock(loop_);
    auto* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE,
                                    "Music", nullptr);
    if (target_) pw_properties_set(props, PW_KEY_TARGET_OBJECT, target_->c_str());
    stream_ = pw_stream_new(core_, "Tolva playback", props);
    static const pw_stream_events events = [] {
      pw_stream_events e{};
      e.version = PW_VERSION_STREAM_EVENTS;
      e.process = onProcess;
      return e;
    }();
    pw_stream_add_listener(stream_, &hook_, &events, this);
    std::uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.channels = 1;
    info.rate = static_cast<std::uint32_t>(rate_);
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                    PW_STREAM_FLAG_RT_PROCESS);
    const int result = pw_stream_connect(stream_, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1);
    pw_thread_loop_unlock(loop_);
    if (result < 0) {
      stop();
      throw std::system_error(-result, std::generic_category(), "cannot start the sound output");
    }
  }

  void stop() override {
    if (!stream_) return;
    pw_thread_loop_lock(loop_);
    pw_stream_destroy(stream_);
    pw_thread_loop_unlock(loop_);
    stream_ = nullptr;
  }

 private:
  // PipeWire's real-time thread: the render handler fills the buffer in place.
  static void onProcess(void* data) {
    auto* self = static_cast<PipeWireStream*>(data);
    pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream_);
    if (!buffer) return;
    spa_data& plane = buffer->buffer->datas[0];
    if (plane.data) {
      auto frames = plane.maxsize / sizeof(float);
      if (buffer->requested > 0 && buffer->requested < frames) frames = buffer->requested;
      self->render_(std::span(static_cast<float*>(plane.data), frames));
      plane.chunk->offset = 0;
      plane.chunk->stride = sizeof(float);
      plane.chunk->size = static_cast<std::uint32_t>(frames * sizeof(float));
    }
    pw_stream_queue_buffer(self->stream_, buffer);
  }

  pw_thread_loop* loop_;
  pw_core* core_;
  std::optional<std::string> target_;
  double rate_;
  AudioOutput::RenderHandler render_;
  pw_stream* stream_ = nullptr;
  spa_hook hook_{};
};

}  // namespace

PipeWireAudioOutput::PipeWireAudioOutput(std::optional<std::string> target) : target_(std::move(target)) {
  pw_init(nullptr, nullptr);
  loop_ = pw_thread_loop_new("tolva-output", nullptr);
  context_ = pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0);
  core_ = pw_context_connect(context_, nullptr, 0);
  if (!core_) {
    const int error = errno;
    pw_context_destroy(context_);
    pw_thread_loop_destroy(loop_);
    throw std::system_error(error, std::generic_category(), "cannot reach the sound server");
  }
  pw_thread_loop_start(loop_);
}

PipeWireAudioOutput::~PipeWireAudioOutput() {
  pw_thread_loop_stop(loop_);
  pw_core_disconnect(core_);
  pw_context_destroy(context_);
  pw_thread_loop_destroy(loop_);
}

std::unique_ptr<OutputStream> PipeWireAudioOutput::openStream(double sampleRate, RenderHandler render) {
  return std::make_unique<PipeWireStream>(loop_, core_, target_, sampleRate, std::move(render));
}

}  // namespace tolva::Platform
