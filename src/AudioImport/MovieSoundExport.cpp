extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <system_error>

#include "AudioIO/FFmpegFormat.hpp"
#include "AudioImport/AudioImporter.hpp"
#include "AudioImport/ImportError.hpp"
#include "AudioImport/MediaAsset.hpp"

namespace tolva::AudioImport {
namespace {

// Copies the first sound track's packets, as they are, into an MPEG-4 audio
// file; false on any failure.
class SoundTrackRemux {
 public:
  ~SoundTrackRemux() {
    av_packet_free(&packet_);
    if (output_ != nullptr && output_->pb != nullptr) avio_closep(&output_->pb);
    avformat_free_context(output_);
    avformat_close_input(&input_);
  }

  bool run(const std::filesystem::path& movie, const std::filesystem::path& destination) {
    AudioIO::silenceFFmpegLog();
    if (avformat_open_input(&input_, movie.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(input_, nullptr) < 0) return false;
    const AVStream* source = firstSoundTrack();
    if (source == nullptr) return false;
    if (avformat_alloc_output_context2(&output_, nullptr, "ipod", destination.c_str()) < 0) return false;
    AVStream* target = avformat_new_stream(output_, nullptr);
    if (target == nullptr || avcodec_parameters_copy(target->codecpar, source->codecpar) < 0) return false;
    target->codecpar->codec_tag = 0;
    target->time_base = source->time_base;
    if (avio_open(&output_->pb, destination.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(output_, nullptr) < 0) return false;
    packet_ = av_packet_alloc();
    if (packet_ == nullptr) return false;
    for (;;) {
      const int read = av_read_frame(input_, packet_);
      if (read == AVERROR_EOF) break;
      if (read < 0) return false;
      if (packet_->stream_index != source->index) {
        av_packet_unref(packet_);
        continue;
      }
      av_packet_rescale_ts(packet_, source->time_base, target->time_base);
      packet_->stream_index = target->index;
      packet_->pos = -1;
      if (av_interleaved_write_frame(output_, packet_) < 0) return false;
    }
    return av_write_trailer(output_) >= 0 && avio_closep(&output_->pb) >= 0;
  }

 private:
  const AVStream* firstSoundTrack() const {
    for (unsigned i = 0; i < input_->nb_streams; ++i) {
      if (input_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return input_->streams[i];
    }
    return nullptr;
  }

  AVFormatContext* input_ = nullptr;
  AVFormatContext* output_ = nullptr;
  AVPacket* packet_ = nullptr;
};

}  // namespace

std::optional<std::pair<std::filesystem::path, AudioImporter::Probe>> AudioImporter::exportMovieSound(
    const std::filesystem::path& movie, const std::string& codec, const std::filesystem::path& folder) {
  // Only these travel into an MPEG-4 audio file unchanged.
  if (codec != "aac" && codec != "alac") return std::nullopt;
  const auto destination = folder / "imported.m4a";
  std::error_code ignored;
  std::filesystem::remove_all(destination, ignored);
  const auto discard = [&] {
    std::filesystem::remove_all(destination, ignored);
    return std::nullopt;
  };

  if (!SoundTrackRemux().run(movie, destination)) return discard();
  try {
    Probe written = probe(destination);
    if (written.info.codec != codec) return discard();
    return std::pair{destination, std::move(written)};
  } catch (const ImportError&) {
    return discard();
  }
}

}  // namespace tolva::AudioImport
