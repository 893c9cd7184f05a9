#include "SharedFolderCloud/SharedFolderKeychain.hpp"

#include "TolvaCore/PrivateFiles.hpp"
#include "Vault/LibraryKeyError.hpp"

namespace tolva::SharedFolderCloud {
namespace {

std::string_view textOf(Vault::ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  TolvaCore::createPrivateFolders(file.parent_path());
  TolvaCore::writePrivateFileAtomically(file, bytes);
}

void removeFile(const std::filesystem::path& file) {
  std::error_code ignored;  // a file already gone is what was asked for
  std::filesystem::remove(file, ignored);
}

}  // namespace

SharedFolderKeychain::SharedFolderKeychain(const std::filesystem::path& carriedFolder,
                                           const std::filesystem::path& leftFolder)
    : carried_(carriedFolder / "keychain-library-key"), left_(leftFolder / "keychain-library-key-left") {}

std::optional<Vault::LibraryKey> SharedFolderKeychain::carriedKey() const {
  const auto seed = TolvaCore::readWholeFile(carried_);
  if (!seed || seed->size() != Vault::LibraryKey::seedLength) return std::nullopt;
  return Vault::LibraryKey(Vault::ByteView(reinterpret_cast<const std::uint8_t*>(seed->data()), seed->size()));
}

std::optional<Vault::LibraryKey> SharedFolderKeychain::readLibraryKey() {
  auto key = carriedKey();
  if (!key) return std::nullopt;
  const auto left = TolvaCore::readWholeFile(left_);
  const auto check = key->checkValue();
  if (left && *left == textOf(Vault::ByteView(check.data(), check.size()))) return std::nullopt;
  return key;
}

void SharedFolderKeychain::saveLibraryKey(const Vault::LibraryKey& key) {
  const auto stored = carriedKey();
  if (stored && !(*stored == key)) throw Vault::LibraryKeyError::anotherKeyExists();
  writeFile(carried_, textOf(key.seed()));
  removeFile(left_);
}

void SharedFolderKeychain::deleteLibraryKey() {
  removeFile(carried_);
  removeFile(left_);
}

void SharedFolderKeychain::markLibraryKeyLeft() {
  const auto key = carriedKey();
  if (!key) return;
  const auto check = key->checkValue();
  writeFile(left_, textOf(Vault::ByteView(check.data(), check.size())));
}

}  // namespace tolva::SharedFolderCloud
