#include "AudioImport/ContentType.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tolva::AudioImport {
namespace {

struct RegisteredType {
  std::string_view identifier;
  std::string_view parent;                    // the one type it conforms to directly
  std::array<std::string_view, 3> extensions;  // the first is the preferred one
};

constexpr std::array<RegisteredType, 19> registry{{
    {"public.item", "", {}},
    {"public.data", "public.item", {}},
    {"public.content", "public.data", {}},
    {"public.audiovisual-content", "public.content", {}},
    {"public.audio", "public.audiovisual-content", {}},
    {"public.movie", "public.audiovisual-content", {}},
    {"public.text", "public.content", {}},
    {"public.plain-text", "public.text", {"txt", "text"}},
    {"public.mpeg-4-audio", "public.audio", {"m4a"}},
    {"public.mp3", "public.audio", {"mp3"}},
    {"com.microsoft.waveform-audio", "public.audio", {"wav", "wave"}},
    {"com.apple.coreaudio-format", "public.audio", {"caf"}},
    {"public.aac-audio", "public.audio", {"aac", "adts"}},
    {"public.aiff-audio", "public.audio", {"aiff", "aif"}},
    {"public.aifc-audio", "public.aiff-audio", {"aifc"}},
    {"org.xiph.flac", "public.audio", {"flac"}},
    {"public.mpeg-4", "public.movie", {"mp4", "mpeg4"}},
    {"com.apple.m4v-video", "public.mpeg-4", {"m4v"}},
    {"com.apple.quicktime-movie", "public.movie", {"mov", "qt"}},
}};

const RegisteredType* registered(std::string_view identifier) {
  const auto it = std::find_if(registry.begin(), registry.end(),
                               [&](const RegisteredType& t) { return t.identifier == identifier; });
  return it == registry.end() ? nullptr : &*it;
}

std::string asciiLowercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

std::optional<ContentType> ContentType::withIdentifier(const std::string& identifier) {
  if (registered(identifier) == nullptr) return std::nullopt;
  return ContentType{identifier};
}

std::optional<ContentType> ContentType::forFilenameExtension(const std::string& extension) {
  if (extension.empty()) return std::nullopt;
  const std::string wanted = asciiLowercased(extension);
  for (const auto& type : registry) {
    if (std::find(type.extensions.begin(), type.extensions.end(), wanted) != type.extensions.end()) {
      return ContentType{std::string(type.identifier)};
    }
  }
  return std::nullopt;
}

bool ContentType::conforms(const ContentType& other) const {
  for (const RegisteredType* type = registered(identifier); type != nullptr; type = registered(type->parent)) {
    if (type->identifier == other.identifier) return true;
  }
  return identifier == other.identifier;
}

std::optional<std::string> ContentType::preferredFilenameExtension() const {
  const RegisteredType* type = registered(identifier);
  if (type == nullptr || type->extensions[0].empty()) return std::nullopt;
  return std::string(type->extensions[0]);
}

}  // namespace tolva::AudioImport
