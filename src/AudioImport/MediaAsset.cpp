extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/parseutils.h>
}

#include <cmath>
#include <limits>
#include <mutex>

#include "AudioIO/FourCharCode.hpp"
#include "AudioImport/ImportError.hpp"
#include "AudioImport/MediaAsset.hpp"

namespace tolva::AudioImport {
namespace {

using AudioIO::fourCharCode;

// Packets read to look for encryption data: the first of every track comes
// well within them in any interleaving a muxer writes.
constexpr int packetsCheckedForEncryption = 64;

std::uint32_t formatIdentifier(const AVCodecParameters& codec) {
  switch (codec.codec_id) {
    case AV_CODEC_ID_AAC: case AV_CODEC_ID_AAC_LATM: return fourCharCode("aac ");
    case AV_CODEC_ID_AC3: return fourCharCode("ac-3");
    case AV_CODEC_ID_EAC3: return fourCharCode("ec-3");
    case AV_CODEC_ID_ALAC: return fourCharCode("alac");
    case AV_CODEC_ID_FLAC: return fourCharCode("flac");
    case AV_CODEC_ID_PCM_ALAW: return fourCharCode("alaw");
    case AV_CODEC_ID_PCM_MULAW: return fourCharCode("ulaw");
    case AV_CODEC_ID_ILBC: return fourCharCode("ilbc");
    case AV_CODEC_ID_ADPCM_IMA_QT: return fourCharCode("ima4");
    case AV_CODEC_ID_OPUS: return fourCharCode("opus");
    case AV_CODEC_ID_AMR_NB: return fourCharCode("samr");
    case AV_CODEC_ID_AMR_WB: return fourCharCode("sawb");
    case AV_CODEC_ID_MP1: return fourCharCode(".mp1");
    case AV_CODEC_ID_MP2: return fourCharCode(".mp2");
    case AV_CODEC_ID_MP3: return fourCharCode(".mp3");
    default: break;
  }
  const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id);
  if (descriptor != nullptr && codec.codec_id >= AV_CODEC_ID_FIRST_AUDIO &&
      std::string_view(descriptor->name).starts_with("pcm_") && av_get_bits_per_sample(codec.codec_id) > 0) {
    return fourCharCode("lpcm");
  }
  // The container's own tag, which FFmpeg keeps first character lowest.
  const std::uint32_t tag = codec.codec_tag;
  return (tag & 0xFF) << 24 | (tag >> 8 & 0xFF) << 16 | (tag >> 16 & 0xFF) << 8 | tag >> 24;
}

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

void silenceMediaLibraryLog() {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
}

MediaAsset::MediaAsset(const std::filesystem::path& file) : demuxer_(std::make_unique<Demuxer>()) {
  silenceMediaLibraryLog();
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
    track.formatID = formatIdentifier(codec);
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
