#pragma once
#include <cstdint>

struct AVCodecParameters;

namespace tolva::AudioIO {

// The four-character format code of an FFmpeg sound stream: the named
// codecs, "lpcm" for any plain PCM layout, otherwise the container's tag.
std::uint32_t ffmpegFormatCode(const AVCodecParameters& codec);

// Stops FFmpeg printing its complaints about files it refuses.
void silenceFFmpegLog();

}  // namespace tolva::AudioIO
