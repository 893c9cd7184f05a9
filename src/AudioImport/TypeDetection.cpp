#include <algorithm>

#include "AudioImport/AudioImporter.hpp"

namespace tolva::AudioImport {
namespace {

std::vector<ContentType> typesNamed(std::initializer_list<const char*> identifiers) {
  std::vector<ContentType> types;
  for (const char* identifier : identifiers) {
    // A type the registry does not know is left out; the rest keep their order.
    if (auto type = ContentType::withIdentifier(identifier)) types.push_back(*type);
  }
  return types;
}

const std::vector<ContentType>& movieTypes() {
  static const std::vector<ContentType> movies = typesNamed({"public.mpeg-4", "com.apple.quicktime-movie"});
  return movies;
}

std::optional<ContentType> firstSupportedFor(const ContentType& candidate) {
  const auto& supported = AudioImporter::supportedTypes();
  const auto it = std::find_if(supported.begin(), supported.end(),
                               [&](const ContentType& entry) { return candidate.conforms(entry); });
  if (it == supported.end()) return std::nullopt;
  return *it;
}

}  // namespace

const std::vector<ContentType>& AudioImporter::supportedTypes() {
  static const std::vector<ContentType> types = [] {
    auto list = typesNamed({"public.mpeg-4-audio", "public.mp3", "com.microsoft.waveform-audio",
                            "com.apple.coreaudio-format", "public.aac-audio", "public.aiff-audio",
                            "org.xiph.flac"});
    list.insert(list.end(), movieTypes().begin(), movieTypes().end());
    return list;
  }();
  return types;
}

std::optional<ContentType> AudioImporter::detectType(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  if (const auto byExtension = ContentType::forFilenameExtension(extension)) {
    if (auto entry = firstSupportedFor(*byExtension)) return entry;
  }
  if (const auto byContent = ContentType::recordedFor(file)) return firstSupportedFor(*byContent);
  return std::nullopt;
}

bool AudioImporter::isMovieType(const ContentType& type) {
  const auto& movies = movieTypes();
  return std::find(movies.begin(), movies.end(), type) != movies.end();
}

}  // namespace tolva::AudioImport
