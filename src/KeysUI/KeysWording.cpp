#include "KeysUI/KeysWording.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace tolva::KeysUI {

namespace {

using Kind = PairingFailure::Kind;

std::string failedMessage(SyncUI::SyncFailure failure) {
  using SyncUI::SyncFailure;
  switch (failure) {
    case SyncFailure::noConnection:
      return "There is no network connection. Try again when there is one.";
    case SyncFailure::iCloudUnavailable:
      return "iCloud is not available. Check that you are signed in to iCloud and that iCloud is on for Tolva, "
             "then try again.";
    case SyncFailure::cancelled:
    case SyncFailure::failed:
      break;
  }
  return "That did not work. Try again in a moment.";
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string pairingFailureMessage(const std::optional<PairingFailure>& failure) {
  if (!failure) return {};
  switch (failure->kind) {
    case Kind::failed:
      return failedMessage(failure->failure);
    case Kind::unreadable:
      return "This is not the code this step needs. Scan the code that the other device shows now.";
    case Kind::expired:
      return "That code has run out. On the other device, choose Make a new code, and scan the new one.";
    case Kind::notForThisRequest:
      return "That code was made for another request. Scan the code that the other device shows now.";
    case Kind::alreadyUsed:
      return "This code has been used once already. Start again with a new code on both devices.";
    case Kind::notThisLibrary:
      return "That code carries the key of another library, not the one in iCloud. Scan a code from a device that "
             "syncs this library.";
    case Kind::noKeyOnThisDevice:
      return "This device does not have the library key, so it cannot pass it on. Use a device that syncs your "
             "library, or the recovery key.";
  }
  return {};
}

std::optional<std::string> codeCountdown(double secondsLeft) {
  if (!(secondsLeft > 0)) return std::nullopt;
  const auto whole = static_cast<long long>(std::ceil(secondsLeft));
  char text[48];
  std::snprintf(text, sizeof text, "Works for %lld:%02lld more", whole / 60, whole % 60);
  return std::string(text);
}

bool canUsePastedCode(const std::string& typedCode, bool isWorking) {
  if (isWorking) return false;
  for (char c : typedCode)
    if (!isSpace(c)) return true;
  return false;
}

std::vector<std::string> recoveryKeyRows(const std::string& key) {
  std::vector<std::string> groups;
  std::stringstream pieces(key);
  for (std::string piece; std::getline(pieces, piece, '-');)
    if (!piece.empty()) groups.push_back(piece);
  if (groups.size() < 5) return {key};
  auto join = [&](size_t from, size_t to) {
    std::string row;
    for (size_t i = from; i < to; ++i) row += (i == from ? "" : "-") + groups[i];
    return row;
  };
  return {join(0, 4), join(4, groups.size())};
}

std::string spokenRecoveryKey(const std::string& key) {
  std::string spoken;
  for (size_t i = 0; i < key.size();) {
    // Keep a UTF-8 sequence whole.
    size_t length = 1;
    while (i + length < key.size() && (static_cast<unsigned char>(key[i + length]) & 0xC0) == 0x80) ++length;
    if (!spoken.empty()) spoken += ' ';
    spoken += key.substr(i, length);
    i += length;
  }
  return spoken;
}

}  // namespace tolva::KeysUI
