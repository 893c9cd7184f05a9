extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/parseutils.h>
}

#include <cmath>
#include <limits>

#include "AudioIO/FFmpegFormat.hpp"
#include "AudioIO/FourCharCode.hpp"
#include "AudioImport/ImportError.hpp"
#include "AudioImport/MediaAsset.hpp"

namespace tolva::AudioImport {
namespace {

using AudioIO::fourCharCode;

// Packets read to look for encryption data: the first of every track comes
// well within them in any interleaving a muxer writes.
constexpr int packetsCheckedForEncryption = 64;

double durationSeconds(const AVFormatContext& format, const AVStream& stream) {
  if (stream.duration != AV_NOPTS_VALUE && stream.duration >= 0) {
    return double(stream.duration) * av_q2d(stream.time_base);
  }
  if (format.duration != AV_NOPTS_VALUE && format.duration >= 0) return double(format.duration) / AV_TIME_BASE;
  return std::numeric_limits<double>::infinity();
}

}  // namespace

struct MediaAsset::Demuxer {
  AVFormatContext* format = nullptr;
  ~Demuxer() { avformat_close_input(&format); }
};

MediaAsset::MediaAsset(const std::filesystem::path& file) : demuxer_(std::make_unique<Demuxer>()) {
  AudioIO::silenceFFmpegLog();
  if (avformat_open_input(&demuxer_->format, file.c_str(), nullptr, nullptr) < 0 ||
      avformat_find_stream_info(demuxer_->format, nullptr) < 0) {
    throw ImportError(ImportError::Case::unreadable);
  }
}

MediaAsset::~MediaAsset() = default;

int MediaAsset::audioTrackCount() const {
  int count = 0;
  for (unsigned i = 0; i < demuxer_->format->nb_streams; ++i) {
    if (demuxer_->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++count;
  }
  return count;
}

bool MediaAsset::hasProtectedContent() {
  AVFormatContext* format = demuxer_->format;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    if (av_stream_get_side_data(format->streams[i], AV_PKT_DATA_ENCRYPTION_INIT_INFO, nullptr) != nullptr) {
      return true;
    }
  }
  // A common-encryption track without a key system box shows itself only in
  // the side data of its packets.
  AVPacket* packet = av_packet_alloc();
  if (packet == nullptr) throw ImportError(ImportError::Case::unreadable);
  bool encrypted = false;
  for (int n = 0; n < packetsCheckedForEncryption && !encrypted && av_read_frame(format, packet) >= 0; ++n) {
    encrypted = av_packet_get_side_data(packet, AV_PKT_DATA_ENCRYPTION_INFO, nullptr) != nullptr;
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  return encrypted;
}

std::optional<AudioTrackFormat> MediaAsset::firstAudioTrackFormat() const {
  const AVFormatContext& format = *demuxer_->format;
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    const AVStream& stream = *format.streams[i];
    const AVCodecParameters& codec = *stream.codecpar;
    if (codec.codec_type != AVMEDIA_TYPE_AUDIO) continue;
    AudioTrackFormat track;
    track.sampleRate = codec.sample_rate;
    track.channelCount = codec.ch_layout.nb_channels;
    track.formatID = AudioIO::ffmpegFormatCode(codec);
    track.bitsPerChannel = track.formatID == fourCharCode("lpcm") ? av_get_bits_per_sample(codec.codec_id) : 0;
    track.estimatedDataRate = codec.bit_rate > 0 ? double(codec.bit_rate) : 0.0;
    track.durationSeconds = durationSeconds(format, stream);
    return track;
  }
  return std::nullopt;
}

std::optional<TolvaCore::Date> MediaAsset::creationDate() const {
  const AVDictionaryEntry* entry = av_dict_get(demuxer_->format->metadata, "creation_time", nullptr, 0);
  std::int64_t microseconds = 0;
  if (entry == nullptr || av_parse_time(&microseconds, entry->value, 0) < 0) return std::nullopt;
  return TolvaCore::Date::fromUnixSeconds(double(microseconds) / 1e6);
}

}  // namespace tolva::AudioImport
