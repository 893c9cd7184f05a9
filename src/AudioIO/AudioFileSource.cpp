#include "AudioIO/AudioFileSource.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/FourCharCode.hpp"
#include "AudioIO/SoundFileDecoder.hpp"

namespace tolva::AudioIO {
namespace {

constexpr std::size_t readChunkFrames = 16384;

struct NamedCodec {
  std::uint32_t code;
  const char* name;
};

constexpr std::array<NamedCodec, 23> namedCodecs{{
    {fourCharCode(".mp1"), "mp1"},  {fourCharCode(".mp2"), "mp2"},
    {fourCharCode(".mp3"), "mp3"},  {fourCharCode("aac "), "aac"},
    {fourCharCode("aace"), "aac"},  {fourCharCode("aacf"), "aac"},
    {fourCharCode("aacg"), "aac"},  {fourCharCode("aach"), "aac"},
    {fourCharCode("aacl"), "aac"},  {fourCharCode("aacp"), "aac"},
    {fourCharCode("aacs"), "aac"},  {fourCharCode("ac-3"), "ac3"},
    {fourCharCode("alac"), "alac"}, {fourCharCode("alaw"), "pcm_alaw"},
    {fourCharCode("ec-3"), "eac3"}, {fourCharCode("flac"), "flac"},
    {fourCharCode("ilbc"), "ilbc"}, {fourCharCode("ima4"), "adpcm_ima_qt"},
    {fourCharCode("lpcm"), "pcm"},  {fourCharCode("opus"), "opus"},
    {fourCharCode("samr"), "amr_nb"}, {fourCharCode("sawb"), "amr_wb"},
    {fourCharCode("ulaw"), "pcm_mulaw"},
}};

}  // namespace

std::optional<std::string> AudioFileSource::codecName(std::uint32_t formatID) {
  for (const auto& named : namedCodecs) {
    if (named.code == formatID) return std::string(named.name);
  }
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = (formatID >> shift) & 0xFF;
    if (byte < 0x20 || byte > 0x7E) return std::nullopt;
    text.push_back(char(std::tolower(int(byte))));
  }
  const auto first = text.find_first_not_of(" ");
  if (first == std::string::npos) return std::nullopt;
  return text.substr(first, text.find_last_not_of(" ") - first + 1);
}

bool AudioFileSource::isLossyFormat(std::uint32_t formatID) {
  return formatID != fourCharCode("alac") && formatID != fourCharCode("flac") &&
         formatID != fourCharCode("lpcm");
}

AudioFileSource::AudioFileSource(const std::filesystem::path& url)
    : fileName_(url.filename().string()) {
  file_ = openSndfileDecoder(url);
  if (!file_) file_ = openFFmpegDecoder(url);
  if (!file_ || !(file_->sampleRate() > 0) || file_->channelCount() < 1) {
    throw AudioIOError::cannotOpen(fileName_);
  }
  sampleRate_ = file_->sampleRate();
  channelCount_ = file_->channelCount();
  frameCount_ = std::max<std::int64_t>(0, file_->frameCount());
  codec_ = codecName(file_->formatID());
  isLossy_ = isLossyFormat(file_->formatID());
}

AudioFileSource::~AudioFileSource() = default;

std::vector<float> AudioFileSource::readFrames(std::int64_t lower, std::int64_t upper) {
  const std::int64_t start = std::max<std::int64_t>(lower, 0);
  const std::int64_t end = std::min(upper, frameCount_);
  if (start >= end) return {};
  std::vector<float> out(std::size_t(end - start), 0.0f);

  std::lock_guard guard(lock_);
  if (file_->position() != start && !file_->seek(start)) throw AudioIOError::readFailed(fileName_);
  std::size_t filled = 0;
  while (filled < out.size()) {
    const auto got = file_->read(out.data() + filled, std::min(readChunkFrames, out.size() - filled));
    if (!got) throw AudioIOError::readFailed(fileName_);
    if (*got == 0) break;
    filled += *got;
  }
  return out;
}

}  // namespace tolva::AudioIO
