#include "Vault/PairingCodeText.hpp"

#include "TolvaCore/Base64.hpp"
#include "TolvaCore/TextTrimming.hpp"

namespace tolva::Vault::PairingCodeText {

std::string encode(std::string_view prefix, ByteView bytes) {
  std::string body = TolvaCore::base64Encode(Bytes(bytes.begin(), bytes.end()));
  while (!body.empty() && body.back() == '=') body.pop_back();
  for (auto& c : body) {
    if (c == '+') c = '-';
    else if (c == '/') c = '_';
  }
  return std::string(prefix) + body;
}

std::optional<Bytes> decode(std::string_view text, std::string_view prefix) {
  const auto trimmed = TolvaCore::trimmingWhitespaceAndNewlines(text);
  if (!trimmed.starts_with(prefix)) return std::nullopt;
  std::string body(trimmed.substr(prefix.size()));
  for (auto& c : body) {
    if (c == '-') c = '+';
    else if (c == '_') c = '/';
  }
  while (body.size() % 4 != 0) body += '=';
  // The strict decoder refuses every character outside the alphabet.
  return TolvaCore::base64Decode(body);
}

}  // namespace tolva::Vault::PairingCodeText
