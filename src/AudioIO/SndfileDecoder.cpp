#include <sndfile.h>

#include <vector>

#include "AudioIO/FourCharCode.hpp"
#include "AudioIO/SoundFileDecoder.hpp"

namespace tolva::AudioIO {
namespace {

// The format code the file's own encoding goes by, or 0 when libsndfile
// should leave the file to FFmpeg.
std::uint32_t formatCode(int format) {
  switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV: case SF_FORMAT_WAVEX: case SF_FORMAT_W64: case SF_FORMAT_RF64:
    case SF_FORMAT_AIFF: case SF_FORMAT_CAF: case SF_FORMAT_FLAC:
      break;
    default:
      return 0;
  }
  if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC) return fourCharCode("flac");
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8: case SF_FORMAT_PCM_U8: case SF_FORMAT_PCM_16: case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32: case SF_FORMAT_FLOAT: case SF_FORMAT_DOUBLE:
      return fourCharCode("lpcm");
    case SF_FORMAT_ALAC_16: case SF_FORMAT_ALAC_20: case SF_FORMAT_ALAC_24: case SF_FORMAT_ALAC_32:
      return fourCharCode("alac");
    case SF_FORMAT_ULAW: return fourCharCode("ulaw");
    case SF_FORMAT_ALAW: return fourCharCode("alaw");
    default: return 0;
  }
}

class SndfileDecoder final : public SoundFileDecoder {
 public:
  SndfileDecoder(std::filesystem::path path, SNDFILE* file, const SF_INFO& info, std::uint32_t code)
      : path_(std::move(path)), file_(file), info_(info), code_(code) {}
  ~SndfileDecoder() override {
    if (file_ != nullptr) sf_close(file_);
  }

  double sampleRate() const override { return info_.samplerate; }
  int channelCount() const override { return info_.channels; }
  std::int64_t frameCount() const override { return info_.frames < 0 ? 0 : info_.frames; }
  std::uint32_t formatID() const override { return code_; }
  std::int64_t position() const override { return position_; }

  bool seek(std::int64_t frame) override {
    // libsndfile keeps an error once it has one, so the file is opened afresh.
    if (position_ < 0 && !reopen()) return false;
    if (sf_seek(file_, frame, SEEK_SET) != frame) {
      position_ = -1;
      return false;
    }
    position_ = frame;
    return true;
  }

  std::optional<std::size_t> read(float* out, std::size_t maxFrames) override {
    const auto channels = std::size_t(info_.channels);
    float* target = out;
    if (channels > 1) {
      interleaved_.resize(maxFrames * channels);
      target = interleaved_.data();
    }
    const sf_count_t got = sf_readf_float(file_, target, sf_count_t(maxFrames));
    if (got < 0 || (got < sf_count_t(maxFrames) && sf_error(file_) != SF_ERR_NO_ERROR)) {
      position_ = -1;  // unknown: the next read seeks
      return std::nullopt;
    }
    const auto frames = std::size_t(got);
    if (channels > 1) {
      const float scale = 1.0f / float(channels);
      for (std::size_t i = 0; i < frames; ++i) {
        const float* frame = target + i * channels;
        float sum = frame[0];
        for (std::size_t c = 1; c < channels; ++c) sum += frame[c];
        out[i] = sum * scale;
      }
    }
    position_ += std::int64_t(frames);
    return frames;
  }

 private:
  bool reopen() {
    if (file_ != nullptr) sf_close(file_);
    SF_INFO info{};
    file_ = sf_open(path_.c_str(), SFM_READ, &info);
    return file_ != nullptr && info.format == info_.format && info.channels == info_.channels;
  }

  std::filesystem::path path_;
  SNDFILE* file_;
  SF_INFO info_;
  std::uint32_t code_;
  std::int64_t position_ = 0;
  std::vector<float> interleaved_;
};

}  // namespace

std::unique_ptr<SoundFileDecoder> openSndfileDecoder(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return nullptr;
  const std::uint32_t code = formatCode(info.format);
  if (code == 0 || info.samplerate <= 0 || info.channels <= 0 || !info.seekable) {
    sf_close(file);
    return nullptr;
  }
  return std::make_unique<SndfileDecoder>(path, file, info, code);
}

}  // namespace tolva::AudioIO
