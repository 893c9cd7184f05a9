// tokenizer.json from a damaged or hostile language pack. The input is the
// model's vocabulary size on the first line, then the file. Only the
// tokenizer's own typed error may come out, and a tokenizer that loads must
// encode and decode without fault.
#include <cstdint>
#include <string>

#include "Fuzz/FuzzFiles.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"

using tolva::WhisperRuntime::WhisperRuntimeError;
using tolva::WhisperRuntime::WhisperTokenizer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = tolva::Fuzz::text(data, size);
  const std::size_t lineEnd = input.find('\n');
  if (lineEnd == std::string_view::npos || lineEnd == 0 || lineEnd > 7) return 0;
  std::int64_t vocabSize = 0;
  for (const char digit : input.substr(0, lineEnd)) {
    if (digit < '0' || digit > '9') return 0;
    vocabSize = vocabSize * 10 + (digit - '0');
  }
  const auto file = tolva::Fuzz::scratch() / "tokenizer.json";
  tolva::Fuzz::writeFile(file, input.substr(lineEnd + 1));
  try {
    const WhisperTokenizer tokenizer = WhisperTokenizer::load(file, vocabSize);
    const auto tokens = tokenizer.encode("Hello <|en|> wörld, 12:30!");
    (void)tokenizer.decode(tokens, false);
    std::vector<std::int64_t> everyId;
    for (std::int64_t id = 0; id < tokenizer.size(); ++id) everyId.push_back(id);
    (void)tokenizer.decode(everyId, false);
    (void)tokenizer.decode(everyId, true);
    (void)tokenizer.tokenId("<|endoftext|>");
  } catch (const WhisperRuntimeError&) {
  }
  return 0;
}
