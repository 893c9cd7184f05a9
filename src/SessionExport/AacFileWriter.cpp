#include "SessionExport/AacFileWriter.hpp"

#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/FFmpegFormat.hpp"
#include "SessionExport/RecordingExportFailure.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cstring>

namespace tolva::SessionExport {

struct AacFileWriter::Encoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;

  ~Encoder() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

AacFileWriter::AacFileWriter(const std::filesystem::path& file, const std::filesystem::path& containerName,
                             int sampleRate, std::int64_t bitRate)
    : fileName_(file.filename().string()), encoder_(std::make_unique<Encoder>()) {
  AudioIO::silenceFFmpegLog();
  auto& e = *encoder_;
  const auto cannotWrite = RecordingExportFailure(RecordingExportFailure::Case::cannotWrite);
  const AVOutputFormat* container = av_guess_format(nullptr, containerName.filename().c_str(), nullptr);
  const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!container || !aac || avformat_alloc_output_context2(&e.format, container, nullptr, nullptr) < 0)
    throw cannotWrite;
  e.codec = avcodec_alloc_context3(aac);
  if (!e.codec) throw cannotWrite;
  e.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  e.codec->sample_rate = sampleRate;
  av_channel_layout_default(&e.codec->ch_layout, 1);
  e.codec->bit_rate = bitRate;
  e.codec->time_base = AVRational{1, sampleRate};
  if (container->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // The encoder refuses rates AAC has no index for; that is a format that cannot be made.
  if (avcodec_open2(e.codec, aac, nullptr) < 0) throw cannotWrite;
  e.stream = avformat_new_stream(e.format, nullptr);
  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  if (!e.stream || !e.frame || !e.packet || avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0)
    throw cannotWrite;
  e.stream->time_base = e.codec->time_base;
  if (avio_open(&e.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) throw AudioIO::AudioIOError::cannotOpen(fileName_);
  // The edit list that trims the encoder's priming is timed in the movie's
  // timescale; at the sample rate it keeps the length exact to the frame
  // (at the default of 1/1000 s a 22,050 Hz export loses up to a frame's worth).
  AVDictionary* options = nullptr;
  av_dict_set_int(&options, "movie_timescale", sampleRate, 0);
  const int written = avformat_write_header(e.format, &options);
  av_dict_free(&options);
  if (written < 0) throw AudioIO::AudioIOError::writeFailed(fileName_);
  pending_.reserve(static_cast<std::size_t>(e.codec->frame_size));
}

AacFileWriter::~AacFileWriter() = default;

void AacFileWriter::append(std::span<const float> samples) {
  const auto frameSize = static_cast<std::size_t>(encoder_->codec->frame_size);
  while (!samples.empty()) {
    const auto n = std::min(frameSize - pending_.size(), samples.size());
    pending_.insert(pending_.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
    samples = samples.subspan(n);
    if (pending_.size() == frameSize) encodePending(false);
  }
}

void AacFileWriter::finish() {
  if (!pending_.empty()) encodePending(false);
  encodePending(true);
  auto& e = *encoder_;
  if (av_write_trailer(e.format) < 0 || avio_closep(&e.format->pb) < 0)
    throw AudioIO::AudioIOError::writeFailed(fileName_);
}

void AacFileWriter::encodePending(bool flush) {
  auto& e = *encoder_;
  int status = 0;
  if (flush) {
    status = avcodec_send_frame(e.codec, nullptr);
  } else {
    av_frame_unref(e.frame);
    e.frame->format = AV_SAMPLE_FMT_FLTP;
    e.frame->sample_rate = e.codec->sample_rate;
    e.frame->nb_samples = static_cast<int>(pending_.size());
    if (av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout) < 0 || av_frame_get_buffer(e.frame, 0) < 0)
      throw AudioIO::AudioIOError::writeFailed(fileName_);
    std::memcpy(e.frame->data[0], pending_.data(), pending_.size() * sizeof(float));
    e.frame->pts = nextPts_;
    nextPts_ += static_cast<std::int64_t>(pending_.size());
    pending_.clear();
    status = avcodec_send_frame(e.codec, e.frame);
  }
  if (status < 0) throw AudioIO::AudioIOError::writeFailed(fileName_);
  drain();
}

void AacFileWriter::drain() {
  auto& e = *encoder_;
  for (;;) {
    const int status = avcodec_receive_packet(e.codec, e.packet);
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
    if (status < 0) throw AudioIO::AudioIOError::writeFailed(fileName_);
    av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
    e.packet->stream_index = e.stream->index;
    if (av_interleaved_write_frame(e.format, e.packet) < 0) throw AudioIO::AudioIOError::writeFailed(fileName_);
  }
}

}  // namespace tolva::SessionExport
