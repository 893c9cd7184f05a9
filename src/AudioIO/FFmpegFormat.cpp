#include "AudioIO/FFmpegFormat.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <mutex>
#include <string_view>

#include "AudioIO/FourCharCode.hpp"

namespace tolva::AudioIO {

std::uint32_t ffmpegFormatCode(const AVCodecParameters& codec) {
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

void silenceFFmpegLog() {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace tolva::AudioIO
