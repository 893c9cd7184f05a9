#include "JobEngine/RecognitionText.hpp"

#include "TolvaCore/TextTrimming.hpp"

namespace tolva::JobEngine::RecognitionText {

namespace {

// Every scalar removed is three bytes in UTF-8, E2 80 xx or E2 81 xx; such a
// sequence is that scalar wherever it stands, so matching bytes is exact.
bool isDirectionControl(unsigned char second, unsigned char third) {
  if (second == 0x80) return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
  if (second == 0x81) return third >= 0xA6 && third <= 0xA9;
  return false;
}

}  // namespace

std::optional<std::string> promptText(const std::optional<std::string>& prompt,
                                      const std::optional<std::string>& previous) {
  std::string joined;
  for (const auto& text : {prompt, previous}) {
    if (!text) continue;
    const auto trimmed = TolvaCore::trimmingWhitespaceAndNewlines(*text);
    if (trimmed.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += trimmed;
  }
  if (joined.empty()) return std::nullopt;
  return joined;
}

std::string removingDirectionControls(const std::string& text) {
  std::string cleaned;
  cleaned.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xE2 && i + 2 < text.size() &&
        isDirectionControl(static_cast<unsigned char>(text[i + 1]), static_cast<unsigned char>(text[i + 2]))) {
      i += 2;
      continue;
    }
    cleaned += text[i];
  }
  return cleaned;
}

TolvaCore::RawRecognition removingDirectionControls(const TolvaCore::RawRecognition& recognition) {
  auto cleaned = recognition;
  cleaned.text = removingDirectionControls(recognition.text);
  for (auto& word : cleaned.words) word.text = removingDirectionControls(word.text);
  return cleaned;
}

}  // namespace tolva::JobEngine::RecognitionText
