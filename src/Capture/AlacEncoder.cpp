#include "Capture/AlacEncoder.hpp"

#include "Capture/RecordingFormat.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <cerrno>
#include <cmath>
#include <system_error>

namespace tolva::Capture {
namespace {

class FFmpegCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "ffmpeg"; }
  std::string message(int code) const override {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(-code, text, sizeof text);
    return text;
  }
};

const std::error_category& ffmpegCategory() {
  static const FFmpegCategory category;
  return category;
}

[[noreturn]] void fail(int averror, const char* what) {
  throw std::system_error(-averror, ffmpegCategory(), what);
}

// Float samples to 24-bit integers held in the top bits of 32, as the
// encoder's planar 32-bit input expects. The comparisons keep NaN and
// out-of-range values away from the integer conversion.
std::int32_t toLeftJustified24(float sample) {
  constexpr float scale = 8388608.0f;
  float scaled = sample * scale;
  if (!(scaled > -scale)) scaled = sample != sample ? 0.0f : -scale;
  if (scaled > scale - 1.0f) scaled = scale - 1.0f;
  return static_cast<std::int32_t>(std::lrintf(scaled)) * 256;
}

}  // namespace

struct AlacEncoder::State {
  AVCodecContext* context = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  ~State() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
  }
};

AlacEncoder::AlacEncoder() : state_(std::make_unique<State>()) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_ALAC);
  if (!codec) throw std::system_error(ENOTSUP, std::generic_category(), "no Apple Lossless encoder");
  auto& s = *state_;
  s.context = avcodec_alloc_context3(codec);
  s.frame = av_frame_alloc();
  s.packet = av_packet_alloc();
  if (!s.context || !s.frame || !s.packet) throw std::system_error(ENOMEM, std::generic_category(), "encoder");
  const auto& settings = RecordingFormat::fileSettings;
  s.context->sample_rate = static_cast<int>(settings.sampleRate);
  s.context->sample_fmt = AV_SAMPLE_FMT_S32P;
  s.context->bits_per_raw_sample = settings.encoderBitDepthHint;
  s.context->frame_size = framesPerPacket;
  av_channel_layout_default(&s.context->ch_layout, settings.numberOfChannels);
  if (int status = avcodec_open2(s.context, codec, nullptr); status < 0) fail(status, "open Apple Lossless encoder");
  if (s.context->extradata_size < 36) throw std::system_error(ENOTSUP, std::generic_category(), "encoder cookie");
  // FFmpeg wraps the config in an 'alac' atom of 12 bytes; CAF keeps it bare.
  cookie_.assign(s.context->extradata + 12, s.context->extradata + 36);

  s.frame->format = AV_SAMPLE_FMT_S32P;
  s.frame->sample_rate = s.context->sample_rate;
  av_channel_layout_default(&s.frame->ch_layout, settings.numberOfChannels);
  s.frame->nb_samples = framesPerPacket;
  if (int status = av_frame_get_buffer(s.frame, 0); status < 0) fail(status, "encoder frame");
}

AlacEncoder::~AlacEncoder() = default;

void AlacEncoder::encode(const float* samples, std::size_t count, std::vector<std::uint8_t>& packet) {
  auto& s = *state_;
  if (int status = av_frame_make_writable(s.frame); status < 0) fail(status, "encoder frame");
  s.frame->nb_samples = static_cast<int>(count);
  auto* target = reinterpret_cast<std::int32_t*>(s.frame->data[0]);
  for (std::size_t i = 0; i < count; ++i) target[i] = toLeftJustified24(samples[i]);
  if (int status = avcodec_send_frame(s.context, s.frame); status < 0) fail(status, "encode");
  if (int status = avcodec_receive_packet(s.context, s.packet); status < 0) fail(status, "encode");
  packet.assign(s.packet->data, s.packet->data + s.packet->size);
  av_packet_unref(s.packet);
}

}  // namespace tolva::Capture
