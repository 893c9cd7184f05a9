#pragma once
// The byte-level BPE tokenizer of a Whisper checkpoint, read from its
// "tokenizer.json": the vocabulary and merge list of the BPE model, the added
// control tokens, and the GPT-2 pre-tokenisation rule.
#include "Platform/WhisperRuntime/SpecialTokens.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolva::WhisperRuntime {

class WhisperTokenizer {
 public:
  // Throws WhisperRuntimeError: fileMissing, malformedFile (not a byte-level
  // BPE tokenizer, a control token missing, an id that is not a whole number
  // from 0, ids that leave gaps), tokenizerMismatch (an id at or beyond
  // `vocabSize`, or its size, the 1501 timestamps included, is not
  // `vocabSize`). Every id is checked before the id table is allocated.
  static WhisperTokenizer load(const std::filesystem::path& path, std::int64_t vocabSize);

  // Ordinary text tokens only: control-token texts inside `text` are encoded
  // as plain characters, so text from outside never steers the decoder.
  std::vector<std::int64_t> encode(std::string_view text) const;
  // UTF-8 text of the tokens; control and timestamp tokens are left out when
  // `skipSpecial`. Bytes of an incomplete character stay as they are.
  std::string decode(const std::vector<std::int64_t>& tokens, bool skipSpecial = true) const;
  // The id of a token given by its text, such as "<|he|>".
  std::optional<std::int64_t> tokenId(std::string_view tokenText) const;

  const SpecialTokens& specialTokens() const { return special_; }
  std::int64_t size() const { return static_cast<std::int64_t>(idToToken_.size()); }

 private:
  std::vector<std::string> bytePairEncode(const std::string& word) const;

  std::unordered_map<std::string, std::int64_t> tokenToId_;
  std::vector<std::string> idToToken_;
  std::map<std::pair<std::string, std::string>, std::int64_t> mergeRanks_;
  SpecialTokens special_;
};

}  // namespace tolva::WhisperRuntime
