#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"

#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "TolvaCore/CheckedNumber.hpp"

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <limits>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;
constexpr std::int64_t timestampCount = 1501;  // 0.00 s to 30.00 s in steps of 0.02 s

std::string utf8(UChar32 codePoint) {
  char buffer[4];
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(buffer, length, codePoint);
  return std::string(buffer, static_cast<std::size_t>(length));
}

// The byte-level alphabet: printable bytes stand for themselves, the others
// are moved to code points from 256 on, so every byte is one visible character.
struct ByteAlphabet {
  std::array<std::string, 256> byteToText;
  std::unordered_map<UChar32, unsigned char> codePointToByte;

  ByteAlphabet() {
    int shifted = 0;
    for (int b = 0; b < 256; ++b) {
      const bool printable = (b >= '!' && b <= '~') || (b >= 0xA1 && b <= 0xAC) || (b >= 0xAE && b <= 0xFF);
      const UChar32 codePoint = printable ? b : 256 + shifted++;
      byteToText[b] = utf8(codePoint);
      codePointToByte[codePoint] = static_cast<unsigned char>(b);
    }
  }
};

const ByteAlphabet& alphabet() {
  static const ByteAlphabet instance;
  return instance;
}

enum class CharClass { letter, number, space, other };

CharClass classify(UChar32 c) {
  if (u_isUWhiteSpace(c)) return CharClass::space;
  switch (u_charType(c)) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
      return CharClass::letter;
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
      return CharClass::number;
    default:
      return CharClass::other;
  }
}

struct CodePoint {
  UChar32 value;
  std::size_t begin, end;  // byte range in the text
  CharClass kind;
};

std::vector<CodePoint> codePoints(std::string_view text) {
  std::vector<CodePoint> points;
  std::int32_t i = 0;
  const auto length = static_cast<std::int32_t>(text.size());
  while (i < length) {
    const std::int32_t begin = i;
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    points.push_back({c, static_cast<std::size_t>(begin), static_cast<std::size_t>(i), c < 0 ? CharClass::other : classify(c)});
  }
  return points;
}

// The GPT-2 pre-tokenisation rule:
// 's|'t|'re|'ve|'m|'ll|'d| ?\p{L}+| ?\p{N}+| ?[^\s\p{L}\p{N}]+|\s+(?!\S)|\s+
std::vector<std::string> preTokenize(std::string_view text) {
  const auto points = codePoints(text);
  std::vector<std::string> pieces;
  const std::size_t n = points.size();
  std::size_t i = 0;
  auto emit = [&](std::size_t from, std::size_t to) {
    pieces.emplace_back(text.substr(points[from].begin, points[to - 1].end - points[from].begin));
    i = to;
  };
  while (i < n) {
    if (points[i].value == '\'') {
      bool matched = false;
      for (std::string_view suffix : {"s", "t", "re", "ve", "m", "ll", "d"}) {
        if (i + suffix.size() >= n) continue;
        bool same = true;
        for (std::size_t k = 0; k < suffix.size(); ++k) same = same && points[i + 1 + k].value == suffix[k];
        if (same) {
          emit(i, i + 1 + suffix.size());
          matched = true;
          break;
        }
      }
      if (matched) continue;
    }
    std::size_t start = i;
    if (points[i].value == ' ' && i + 1 < n && points[i + 1].kind != CharClass::space) ++start;
    if (points[start].kind != CharClass::space) {
      const CharClass kind = points[start].kind;
      std::size_t end = start + 1;
      while (end < n && points[end].kind == kind) ++end;
      emit(i, end);
      continue;
    }
    std::size_t end = i;
    while (end < n && points[end].kind == CharClass::space) ++end;
    // Leave the last space of a run to the word that follows it.
    if (end < n && end - i > 1) --end;
    emit(i, end);
  }
  return pieces;
}

nlohmann::json readTokenizerJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!std::filesystem::is_regular_file(path) || !file) {
    throw WhisperRuntimeError(Kind::fileMissing, path.string(), "missing tokenizer");
  }
  auto json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer is not a JSON object");
  }
  return json;
}

std::string timestampText(std::int64_t step) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "<|%.2f|>", static_cast<double>(step) * 0.02);
  return buffer;
}

}  // namespace

WhisperTokenizer WhisperTokenizer::load(const std::filesystem::path& path, std::int64_t vocabSize) {
  const auto json = readTokenizerJson(path);
  WhisperTokenizer tokenizer;
  // Every id is a whole number inside the model's vocabulary before it is
  // used as an index or added to.
  auto tokenId = [&](const nlohmann::json& id) {
    if (const auto checked = TolvaCore::integerWithin(id, 0, std::max<std::int64_t>(vocabSize, 1) - 1)) return *checked;
    if (TolvaCore::integerWithin(id, 0, std::numeric_limits<std::int64_t>::max())) {
      throw WhisperRuntimeError(Kind::tokenizerMismatch, path.string(),
                                "tokenizer has ids beyond the model's " + std::to_string(vocabSize) + " tokens");
    }
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer has an id that is not a whole number from 0");
  };
  try {
    const auto& model = json.at("model");
    if (model.value("type", std::string("BPE")) != "BPE") {
      throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer model is not BPE");
    }
    for (const auto& [text, id] : model.at("vocab").items()) tokenizer.tokenToId_[text] = tokenId(id);
    std::int64_t rank = 0;
    for (const auto& merge : model.at("merges")) {
      std::pair<std::string, std::string> pair;
      if (merge.is_string()) {
        const auto text = merge.get<std::string>();
        const auto space = text.find(' ');
        if (space == std::string::npos) throw WhisperRuntimeError(Kind::malformedFile, path.string(), "bad merge " + text);
        pair = {text.substr(0, space), text.substr(space + 1)};
      } else {
        pair = {merge.at(0).get<std::string>(), merge.at(1).get<std::string>()};
      }
      tokenizer.mergeRanks_.emplace(std::move(pair), rank++);
    }
    if (json.contains("added_tokens")) {
      for (const auto& added : json["added_tokens"]) {
        tokenizer.tokenToId_[added.at("content").get<std::string>()] = tokenId(added.at("id"));
      }
    }
  } catch (const nlohmann::json::exception&) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer lacks a BPE vocabulary and merges");
  }

  for (const auto& byteText : alphabet().byteToText) {
    const auto found = tokenizer.tokenToId_.find(byteText);
    if (found == tokenizer.tokenToId_.end()) {
      throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer lacks a token for every byte");
    }
  }
  auto required = [&](std::string_view text) {
    const auto found = tokenizer.tokenToId_.find(std::string(text));
    if (found == tokenizer.tokenToId_.end()) {
      throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer lacks " + std::string(text));
    }
    return found->second;
  };
  auto optional = [&](std::string_view text) -> std::int64_t {
    const auto found = tokenizer.tokenToId_.find(std::string(text));
    return found == tokenizer.tokenToId_.end() ? -1 : found->second;
  };
  SpecialTokens& special = tokenizer.special_;
  special.endToken = required("<|endoftext|>");
  special.startOfTranscript = required("<|startoftranscript|>");
  special.translate = required("<|translate|>");
  special.transcribe = required("<|transcribe|>");
  special.noTimestamps = required("<|notimestamps|>");
  special.startOfPrevious = optional("<|startofprev|>");
  special.noSpeech = optional("<|nospeech|>") >= 0 ? optional("<|nospeech|>") : optional("<|nocaptions|>");
  special.timeTokenBegin = special.noTimestamps + 1;
  special.specialTokenBegin = special.endToken;

  // Every id is below vocabSize, so `id + 1` cannot overflow; once the ids
  // are known to be no more than the file's own tokens and the timestamps it
  // may leave out, the table cannot be larger than the file either.
  std::int64_t highest = 0;
  for (const auto& [text, id] : tokenizer.tokenToId_) highest = std::max(highest, id + 1);
  if (highest > static_cast<std::int64_t>(tokenizer.tokenToId_.size()) + timestampCount) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), "tokenizer ids leave gaps");
  }
  // Older tokenizer files leave the timestamps out; they follow "<|notimestamps|>".
  const std::int64_t size = std::max(highest, special.timeTokenBegin + timestampCount);
  if (size != vocabSize) {
    throw WhisperRuntimeError(Kind::tokenizerMismatch, path.string(),
                              "tokenizer has " + std::to_string(size) + " tokens, the model " + std::to_string(vocabSize));
  }
  tokenizer.idToToken_.assign(static_cast<std::size_t>(size), std::string());
  for (const auto& [text, id] : tokenizer.tokenToId_) tokenizer.idToToken_[static_cast<std::size_t>(id)] = text;
  for (std::int64_t step = 0; step < timestampCount; ++step) {
    auto& text = tokenizer.idToToken_[static_cast<std::size_t>(special.timeTokenBegin + step)];
    if (text.empty()) {
      text = timestampText(step);
      tokenizer.tokenToId_[text] = special.timeTokenBegin + step;
    }
  }
  return tokenizer;
}

std::vector<std::string> WhisperTokenizer::bytePairEncode(const std::string& word) const {
  std::vector<std::string> parts;
  for (unsigned char byte : word) parts.push_back(alphabet().byteToText[byte]);
  while (parts.size() > 1) {
    std::size_t best = parts.size();
    std::int64_t bestRank = 0;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      const auto found = mergeRanks_.find({parts[i], parts[i + 1]});
      if (found != mergeRanks_.end() && (best == parts.size() || found->second < bestRank)) {
        best = i;
        bestRank = found->second;
      }
    }
    if (best == parts.size()) break;
    // Merge every occurrence of the best pair, left to right.
    const auto first = parts[best], second = parts[best + 1];
    std::vector<std::string> merged;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i + 1 < parts.size() && parts[i] == first && parts[i + 1] == second) {
        merged.push_back(first + second);
        ++i;
      } else {
        merged.push_back(parts[i]);
      }
    }
    parts = std::move(merged);
  }
  return parts;
}

std::vector<std::int64_t> WhisperTokenizer::encode(std::string_view text) const {
  std::vector<std::int64_t> tokens;
  for (const auto& piece : preTokenize(text)) {
    for (const auto& part : bytePairEncode(piece)) {
      const auto found = tokenToId_.find(part);
      if (found != tokenToId_.end() && found->second < special_.specialTokenBegin) {
        tokens.push_back(found->second);
        continue;
      }
      // A merge whose result the vocabulary lacks: its single bytes, which
      // `load` made sure are all present.
      for (const auto& point : codePoints(part)) {
        tokens.push_back(tokenToId_.at(part.substr(point.begin, point.end - point.begin)));
      }
    }
  }
  return tokens;
}

std::string WhisperTokenizer::decode(const std::vector<std::int64_t>& tokens, bool skipSpecial) const {
  std::string bytes;
  for (const auto token : tokens) {
    if (token < 0 || token >= size()) continue;
    const std::string& text = idToToken_[static_cast<std::size_t>(token)];
    if (token >= special_.specialTokenBegin) {
      if (!skipSpecial) bytes += text;
      continue;
    }
    for (const auto& point : codePoints(text)) {
      const auto found = alphabet().codePointToByte.find(point.value);
      if (found != alphabet().codePointToByte.end()) bytes.push_back(static_cast<char>(found->second));
    }
  }
  return bytes;
}

std::optional<std::int64_t> WhisperTokenizer::tokenId(std::string_view tokenText) const {
  const auto found = tokenToId_.find(std::string(tokenText));
  if (found == tokenToId_.end()) return std::nullopt;
  return found->second;
}

}  // namespace tolva::WhisperRuntime
