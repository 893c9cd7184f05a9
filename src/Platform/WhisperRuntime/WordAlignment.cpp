#include "Platform/WhisperRuntime/WordAlignment.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolva::WhisperRuntime {
namespace {

constexpr std::int64_t medianWidth = 7;
constexpr float framesPerSecond = 50.0f;
constexpr std::string_view prependedPunctuation = "\"'“¿([{-";
constexpr std::string_view appendedPunctuation = "\"'.。,，!！?？:：”)]}、";

bool startsWithSpace(const std::string& text) { return !text.empty() && text.front() == ' '; }

std::string strip(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n\r\f\v");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

// Whether the decoded bytes end on a whole UTF-8 character.
bool endsOnCharacter(const std::string& bytes) {
  std::size_t i = bytes.size();
  std::size_t continuation = 0;
  while (i > 0 && (static_cast<unsigned char>(bytes[i - 1]) & 0xC0) == 0x80) --i, ++continuation;
  if (i == 0) return continuation == 0;
  const auto lead = static_cast<unsigned char>(bytes[i - 1]);
  const std::size_t expected = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  return continuation == expected;
}

std::vector<std::pair<std::string, std::vector<std::int64_t>>> splitOnCharacters(const WhisperTokenizer& tokenizer,
                                                                                 const std::vector<std::int64_t>& tokens) {
  std::vector<std::pair<std::string, std::vector<std::int64_t>>> words;
  std::vector<std::int64_t> current;
  for (const auto token : tokens) {
    current.push_back(token);
    const auto decoded = tokenizer.decode(current, false);
    if (endsOnCharacter(decoded)) {
      words.emplace_back(decoded, current);
      current.clear();
    }
  }
  if (!current.empty()) words.emplace_back(tokenizer.decode(current, false), current);
  return words;
}

// Sliding median over the last axis with reflected edges; rows shorter than
// the half width stay as they are.
void medianFilter(std::vector<float>& row) {
  const auto n = static_cast<std::int64_t>(row.size()), half = medianWidth / 2;
  if (n <= half) return;
  const std::vector<float> source = row;
  std::vector<float> window(medianWidth);
  for (std::int64_t i = 0; i < n; ++i) {
    for (std::int64_t k = -half; k <= half; ++k) {
      std::int64_t j = i + k;
      if (j < 0) j = -j;
      if (j >= n) j = 2 * (n - 1) - j;
      window[k + half] = source[j];
    }
    std::nth_element(window.begin(), window.begin() + half, window.end());
    row[i] = window[half];
  }
}

void mergePunctuation(std::vector<WordTiming>& words) {
  if (words.size() < 2) return;
  for (std::int64_t i = static_cast<std::int64_t>(words.size()) - 2, j = i + 1; i >= 0; --i) {
    WordTiming& previous = words[i];
    WordTiming& following = words[j];
    if (startsWithSpace(previous.word) && prependedPunctuation.find(strip(previous.word)) != std::string_view::npos) {
      following.word = previous.word + following.word;
      following.tokens.insert(following.tokens.begin(), previous.tokens.begin(), previous.tokens.end());
      previous.word.clear();
      previous.tokens.clear();
    } else {
      j = i;
    }
  }
  for (std::size_t i = 0, j = 1; j < words.size(); ++j) {
    WordTiming& previous = words[i];
    WordTiming& following = words[j];
    if ((previous.word.empty() || previous.word.back() != ' ') && appendedPunctuation.find(following.word) != std::string_view::npos) {
      previous.word += following.word;
      previous.tokens.insert(previous.tokens.end(), following.tokens.begin(), following.tokens.end());
      following.word.clear();
      following.tokens.clear();
    } else {
      i = j;
    }
  }
}

}  // namespace

std::vector<std::pair<std::int64_t, std::int64_t>> dynamicTimeWarp(const std::vector<float>& cost, std::int64_t rows,
                                                                   std::int64_t columns) {
  const std::int64_t width = columns + 1;
  std::vector<float> total((rows + 1) * width, std::numeric_limits<float>::infinity());
  std::vector<std::uint8_t> trace((rows + 1) * width, 0);
  total[0] = 0;
  for (std::int64_t j = 1; j <= columns; ++j) {
    for (std::int64_t i = 1; i <= rows; ++i) {
      const float diagonal = total[(i - 1) * width + j - 1], up = total[(i - 1) * width + j], left = total[i * width + j - 1];
      float best;
      std::uint8_t step;
      if (diagonal < up && diagonal < left) {
        best = diagonal, step = 0;
      } else if (up < diagonal && up < left) {
        best = up, step = 1;
      } else {
        best = left, step = 2;
      }
      total[i * width + j] = cost[(i - 1) * columns + j - 1] + best;
      trace[i * width + j] = step;
    }
  }
  for (std::int64_t j = 0; j <= columns; ++j) trace[j] = 2;
  for (std::int64_t i = 0; i <= rows; ++i) trace[i * width] = 1;
  std::vector<std::pair<std::int64_t, std::int64_t>> path;
  std::int64_t i = rows, j = columns;
  while (i > 0 || j > 0) {
    path.emplace_back(i - 1, j - 1);
    const auto step = trace[i * width + j];
    if (step == 0) {
      --i, --j;
    } else if (step == 1) {
      --i;
    } else {
      --j;
    }
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<std::pair<std::string, std::vector<std::int64_t>>> splitToWordTokens(const WhisperTokenizer& tokenizer,
                                                                                 const std::vector<std::int64_t>& tokens,
                                                                                 const std::string& language) {
  const auto pieces = splitOnCharacters(tokenizer, tokens);
  for (std::string_view spaceless : {"zh", "ja", "th", "lo", "my", "yue"}) {
    if (language == spaceless) return pieces;
  }
  constexpr std::string_view punctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
  std::vector<std::pair<std::string, std::vector<std::int64_t>>> words;
  for (const auto& [text, pieceTokens] : pieces) {
    const bool special = pieceTokens.front() >= tokenizer.specialTokens().specialTokenBegin;
    const std::string stripped = strip(text);
    const bool isPunctuation = punctuation.find(stripped) != std::string_view::npos;  // a run of marks, or blank
    if (special || startsWithSpace(text) || isPunctuation || words.empty()) {
      words.emplace_back(text, pieceTokens);
    } else {
      words.back().first += text;
      words.back().second.insert(words.back().second.end(), pieceTokens.begin(), pieceTokens.end());
    }
  }
  return words;
}

std::vector<WordTiming> alignWords(const WhisperTokenizer& tokenizer, const AlignmentInput& input, const std::string& language) {
  const auto tokenCount = static_cast<std::int64_t>(input.textTokens.size());
  const std::int64_t rows = tokenCount + 1, frames = std::clamp<std::int64_t>(input.audioFrames, 1, input.frames);
  if (tokenCount == 0 || input.heads == 0) return {};

  // Per head: attention renormalised over the frames that hold audio, then
  // standardised over the tokens and smoothed over time; then the mean of the heads.
  std::vector<float> matrix(rows * frames, 0.0f);
  std::vector<float> head(rows * frames);
  for (std::int64_t h = 0; h < input.heads; ++h) {
    for (std::int64_t r = 0; r < rows; ++r) {
      const float* source = input.weights.data() + r * input.heads * input.frames + h * input.frames;
      double sum = 0;
      for (std::int64_t f = 0; f < frames; ++f) sum += source[f];
      for (std::int64_t f = 0; f < frames; ++f) head[r * frames + f] = sum > 0 ? static_cast<float>(source[f] / sum) : 0.0f;
    }
    for (std::int64_t f = 0; f < frames; ++f) {
      double mean = 0, variance = 0;
      for (std::int64_t r = 0; r < rows; ++r) mean += head[r * frames + f];
      mean /= static_cast<double>(rows);
      for (std::int64_t r = 0; r < rows; ++r) variance += (head[r * frames + f] - mean) * (head[r * frames + f] - mean);
      const double deviation = std::sqrt(variance / static_cast<double>(rows));
      for (std::int64_t r = 0; r < rows; ++r) {
        head[r * frames + f] = deviation > 0 ? static_cast<float>((head[r * frames + f] - mean) / deviation) : 0.0f;
      }
    }
    std::vector<float> row(frames);
    for (std::int64_t r = 0; r < rows; ++r) {
      std::copy_n(head.begin() + r * frames, frames, row.begin());
      medianFilter(row);
      for (std::int64_t f = 0; f < frames; ++f) matrix[r * frames + f] -= row[f] / static_cast<float>(input.heads);
    }
  }
  const auto path = dynamicTimeWarp(matrix, rows, frames);

  // The frame at which each token row is first reached.
  std::vector<float> jumpTimes;
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (k == 0 || path[k].first != path[k - 1].first) jumpTimes.push_back(static_cast<float>(path[k].second) / framesPerSecond);
  }

  auto sequence = input.textTokens;
  sequence.push_back(tokenizer.specialTokens().endToken);
  const auto words = splitToWordTokens(tokenizer, sequence, language);
  std::vector<WordTiming> timings;
  std::size_t boundary = 0;
  for (std::size_t w = 0; w + 1 < words.size(); ++w) {
    const std::size_t next = boundary + words[w].second.size();
    double probability = 0;
    for (std::size_t t = boundary; t < next; ++t) probability += input.tokenProbabilities[t];
    timings.push_back(WordTiming{words[w].first, words[w].second, jumpTimes[boundary], jumpTimes[next],
                                 static_cast<float>(probability / static_cast<double>(next - boundary))});
    boundary = next;
  }
  mergePunctuation(timings);
  return timings;
}

}  // namespace tolva::WhisperRuntime
