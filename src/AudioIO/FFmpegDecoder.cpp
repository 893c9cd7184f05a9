extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <algorithm>
#include <string_view>
#include <string>
#include <vector>

#include "AudioIO/FFmpegFormat.hpp"
#include "AudioIO/SoundFileDecoder.hpp"

namespace tolva::AudioIO {
namespace {

// One decoded sample of channel `c`, frame `i`, as float.
float sampleAt(const AVFrame& f, int c, int i, int channels) {
  const auto format = AVSampleFormat(f.format);
  const bool planar = av_sample_fmt_is_planar(format);
  const uint8_t* base = planar ? f.extended_data[c] : f.extended_data[0];
  const int index = planar ? i : i * channels + c;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_U8: return (float(base[index]) - 128.0f) / 128.0f;
    case AV_SAMPLE_FMT_S16: return float(reinterpret_cast<const int16_t*>(base)[index]) / 32768.0f;
    case AV_SAMPLE_FMT_S32: return float(double(reinterpret_cast<const int32_t*>(base)[index]) / 2147483648.0);
    case AV_SAMPLE_FMT_S64:
      return float(double(reinterpret_cast<const int64_t*>(base)[index]) / 9223372036854775808.0);
    case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(base)[index];
    case AV_SAMPLE_FMT_DBL: return float(reinterpret_cast<const double*>(base)[index]);
    default: return 0;
  }
}

// Appends the frame as mono: channel 0, plus each further channel in order,
// times 1 / channels.
void appendMono(const AVFrame& f, std::vector<float>& out) {
  const int channels = std::max(1, f.ch_layout.nb_channels);
  const float scale = 1.0f / float(channels);
  const std::size_t at = out.size();
  out.resize(at + std::size_t(f.nb_samples));
  const bool fast = AVSampleFormat(f.format) == AV_SAMPLE_FMT_FLTP;
  for (int i = 0; i < f.nb_samples; ++i) {
    float sum = fast ? reinterpret_cast<const float*>(f.extended_data[0])[i] : sampleAt(f, 0, i, channels);
    for (int c = 1; c < channels; ++c) {
      sum += fast ? reinterpret_cast<const float*>(f.extended_data[c])[i] : sampleAt(f, c, i, channels);
    }
    out[at + std::size_t(i)] = channels > 1 ? sum * scale : sum;
  }
}

std::int64_t timestamp(const AVPacket& packet) {
  return packet.dts != AV_NOPTS_VALUE ? packet.dts : packet.pts;
}

// Where decoding may restart: a packet, found again by its byte position,
// and the index of the first frame it yields.
struct Checkpoint {
  std::int64_t frame;
  std::int64_t bytePosition;
  std::int64_t timestamp;
};

class FFmpegDecoder final : public SoundFileDecoder {
 public:
  explicit FFmpegDecoder(std::filesystem::path path) : path_(std::move(path)) {}
  ~FFmpegDecoder() override { close(); }

  // Opens the file and decodes it once to learn its exact length (container
  // durations are estimates; priming and padding are only known once
  // decoded) and where decoding may restart.
  bool open() {
    if (!openStream()) return false;
    channels_ = codec_->ch_layout.nb_channels;
    rate_ = codec_->sample_rate;
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (packet_ == nullptr || frame_ == nullptr) return false;
    formatID_ = ffmpegFormatCode(*format_->streams[stream_]->codecpar);
    if (!scan()) return false;
    if (rate_ <= 0 || channels_ <= 0) return false;
    honourEditListEnd();
    return restartFromBeginning();
  }

  double sampleRate() const override { return rate_; }
  int channelCount() const override { return channels_; }
  std::int64_t frameCount() const override { return frames_; }
  std::uint32_t formatID() const override { return formatID_; }
  std::int64_t position() const override { return position_; }

  bool seek(std::int64_t frame) override {
    if (frame == position_) return true;
    const std::int64_t warmUp = warmUpFrames();
    if (position_ < 0 || frame < position_ || frame - position_ > warmUp) {
      // The last restart point that leaves enough decoding before `frame`
      // for the decoder's state to match a decode from the beginning.
      auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), frame - warmUp,
                                 [](std::int64_t f, const Checkpoint& c) { return f < c.frame; });
      // The first packet is never sought: the skip of the codec's priming
      // comes only with a decode from the beginning.
      bool restarted = false;
      if (it - checkpoints_.begin() > 1) restarted = restartAt(*std::prev(it));
      if (!restarted && !restartFromBeginning()) return fail();
    }
    return skipTo(frame) || fail();
  }

  std::optional<std::size_t> read(float* out, std::size_t maxFrames) override {
    std::size_t delivered = 0;
    while (delivered < maxFrames) {
      if (carryAt_ == carry_.size()) {
        const auto more = decodeMore();
        if (!more) {
          fail();
          return std::nullopt;
        }
        if (!*more) break;
        continue;
      }
      const std::size_t n = std::min(maxFrames - delivered, carry_.size() - carryAt_);
      std::copy_n(carry_.begin() + std::ptrdiff_t(carryAt_), n, out + delivered);
      carryAt_ += n;
      delivered += n;
      position_ += std::int64_t(n);
    }
    return delivered;
  }

 private:
  // After a failure the decoder's place is unknown: the next seek restarts.
  bool fail() {
    position_ = -1;
    return false;
  }

  bool openStream() {
    if (avformat_open_input(&format_, path_.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(format_, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || decoder == nullptr) return false;
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
      if (int(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    codec_ = avcodec_alloc_context3(decoder);
    if (codec_ == nullptr) return false;
    if (avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar) < 0) return false;
    codec_->thread_count = 1;
    codec_->pkt_timebase = format_->streams[stream_]->time_base;
    return avcodec_open2(codec_, decoder, nullptr) >= 0;
  }

  void closeStream() {
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
  }

  void close() {
    closeStream();
    av_packet_free(&packet_);
    av_frame_free(&frame_);
  }

  std::int64_t warmUpFrames() const {
    // A second of sound covers the overlap of transform codecs and the bit
    // reservoir of MP3 at any bit rate.
    const std::int64_t preroll = format_ ? format_->streams[stream_]->codecpar->seek_preroll : 0;
    return std::max<std::int64_t>(preroll, std::int64_t(rate_));
  }

  // Reads the next packet of the stream into packet_; false at the end.
  // A demuxer error ends the stream as the end does: FFmpeg reports a
  // truncated file the same way.
  bool nextPacket() {
    for (;;) {
      av_packet_unref(packet_);
      if (av_read_frame(format_, packet_) < 0) return false;
      if (packet_->stream_index == stream_) return true;
    }
  }

  // Decodes the whole stream once, counting frames and noting restart
  // points about every quarter second.
  bool scan() {
    std::int64_t decoded = 0;
    std::int64_t lastCheckpoint = -1;
    bool draining = false;
    for (;;) {
      if (!draining) {
        if (nextPacket()) {
          const std::int64_t spacing = std::max(1, rate_ / 4);
          if ((packet_->flags & AV_PKT_FLAG_KEY) && packet_->pos >= 0 &&
              (lastCheckpoint < 0 || decoded - lastCheckpoint >= spacing)) {
            const std::int64_t ts = timestamp(*packet_);
            if (ts != AV_NOPTS_VALUE) {
              checkpoints_.push_back({decoded, packet_->pos, ts});
              lastCheckpoint = decoded;
            }
          }
          const int sent = avcodec_send_packet(codec_, packet_);
          if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) return false;
        } else {
          avcodec_send_packet(codec_, nullptr);
          draining = true;
        }
      }
      for (;;) {
        const int got = avcodec_receive_frame(codec_, frame_);
        if (got == AVERROR(EAGAIN)) break;
        if (got == AVERROR_EOF) {
          frames_ = decoded;
          return true;
        }
        if (got < 0) return false;
        if (decoded == 0 && frame_->nb_samples > 0) {
          rate_ = frame_->sample_rate;
          channels_ = frame_->ch_layout.nb_channels;
        }
        decoded += frame_->nb_samples;
        av_frame_unref(frame_);
      }
    }
  }

  // FFmpeg drops the priming an MPEG-4 edit list declares but decodes the
  // last packet whole; the list's duration says where the sound ends.
  void honourEditListEnd() {
    const AVStream* stream = format_->streams[stream_];
    if (std::string_view(format_->iformat->name).find("mov") == std::string_view::npos) return;
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) return;
    const std::int64_t declared = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate_});
    frames_ = std::min(frames_, declared);
  }

  bool restartFromBeginning() {
    // Opening afresh gives exactly the decode that `scan` counted,
    // priming and all.
    closeStream();
    if (!openStream()) return false;
    resetDecodeState(0);
    return true;
  }

  bool restartAt(const Checkpoint& c) {
    if (av_seek_frame(format_, stream_, c.timestamp, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(codec_);
    // Several packets may share one byte position (an Ogg page), so the
    // timestamp tells them apart.
    for (;;) {
      if (!nextPacket() || packet_->pos > c.bytePosition) return false;
      if (packet_->pos == c.bytePosition && timestamp(*packet_) == c.timestamp) break;
    }
    resetDecodeState(c.frame);
    held_ = true;
    return true;
  }

  void resetDecodeState(std::int64_t frame) {
    carry_.clear();
    carryAt_ = 0;
    position_ = frame;
    draining_ = false;
    finished_ = false;
    held_ = false;
  }

  bool skipTo(std::int64_t frame) {
    while (position_ < frame) {
      if (carryAt_ == carry_.size()) {
        const auto more = decodeMore();
        if (!more) return false;
        if (!*more) return true;  // past the end: reads deliver nothing
        continue;
      }
      const auto n = std::min<std::int64_t>(frame - position_, std::int64_t(carry_.size() - carryAt_));
      carryAt_ += std::size_t(n);
      position_ += n;
    }
    return true;
  }

  // Refills carry_ with the next decoded frame. False at the end of the
  // stream, nullopt on a decoder error.
  std::optional<bool> decodeMore() {
    carry_.clear();
    carryAt_ = 0;
    while (!finished_) {
      const int got = avcodec_receive_frame(codec_, frame_);
      if (got == 0) {
        appendMono(*frame_, carry_);
        av_frame_unref(frame_);
        if (!carry_.empty()) return true;
        continue;
      }
      if (got == AVERROR_EOF) {
        finished_ = true;
        break;
      }
      if (got != AVERROR(EAGAIN)) return std::nullopt;
      if (draining_) {
        finished_ = true;
        break;
      }
      if (held_ || nextPacket()) {
        held_ = false;
        const int sent = avcodec_send_packet(codec_, packet_);
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) return std::nullopt;
      } else {
        avcodec_send_packet(codec_, nullptr);
        draining_ = true;
      }
    }
    return false;
  }

  std::filesystem::path path_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  int rate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
  std::uint32_t formatID_ = 0;
  std::vector<Checkpoint> checkpoints_;
  std::vector<float> carry_;  // decoded mono frames from position_ - carryAt_
  std::size_t carryAt_ = 0;
  std::int64_t position_ = 0;
  bool held_ = false;  // packet_ holds a packet not yet sent
  bool draining_ = false;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<SoundFileDecoder> openFFmpegDecoder(const std::filesystem::path& path) {
  silenceFFmpegLog();
  auto decoder = std::make_unique<FFmpegDecoder>(path);
  if (!decoder->open()) return nullptr;
  return decoder;
}

}  // namespace tolva::AudioIO
