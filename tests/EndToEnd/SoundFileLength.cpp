#include "SoundFileLength.hpp"

extern "C" {
#include <libavformat/avformat.h>
}

#include <memory>
#include <stdexcept>

double soundFileSeconds(const std::filesystem::path& file) {
  AVFormatContext* opened = nullptr;
  if (avformat_open_input(&opened, file.c_str(), nullptr, nullptr) != 0)
    throw std::runtime_error(file.string() + " does not open");
  const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closing(&opened, avformat_close_input);
  if (avformat_find_stream_info(opened, nullptr) < 0) throw std::runtime_error(file.string() + " cannot be read");
  const int index = av_find_best_stream(opened, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (index < 0) throw std::runtime_error(file.string() + " holds no sound");
  const AVStream* stream = opened->streams[index];
  if (stream->duration == AV_NOPTS_VALUE) throw std::runtime_error(file.string() + " gives no length");
  return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
}
