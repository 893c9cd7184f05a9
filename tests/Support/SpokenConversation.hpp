#pragma once
// Real voices for tests: each line spoken by espeak-ng in its voice, the
// lines joined by sox into one WAVE file with a second of silence after.
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

struct SpokenLine {
  const char* voice;
  const char* text;
};

inline std::filesystem::path spokenConversation(const std::filesystem::path& folder,
                                                std::span<const SpokenLine> lines) {
  std::string parts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto part = folder / ("line-" + std::to_string(i) + ".wav");
    const auto command =
        std::string("espeak-ng -v ") + lines[i].voice + " -w '" + part.string() + "' '" + lines[i].text + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("espeak-ng failed");
    parts += " '" + part.string() + "'";
  }
  const auto joined = folder / "conversation.wav";
  if (std::system(("sox" + parts + " '" + joined.string() + "' pad 0 1").c_str()) != 0)
    throw std::runtime_error("sox failed");
  return joined;
}
