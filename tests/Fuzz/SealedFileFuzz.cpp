// A sealed file that was cut off, altered or made up. The reader opens it
// only when every byte is as sealed under its key; otherwise it ends in the
// vault's typed error, and reads never go past what the file holds.
#include <cstdint>
#include <cstdlib>

#include "Fuzz/FuzzFiles.hpp"
#include "Vault/SealedFileReader.hpp"
#include "Vault/SymmetricKey.hpp"
#include "Vault/VaultError.hpp"

using namespace tolva::Vault;

namespace {

// The key and context the seed files were sealed under.
const SymmetricKey& fuzzKey() {
  static const SymmetricKey key = [] {
    Bytes bytes(SymmetricKey::byteCount);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    return SymmetricKey::fromBytes(bytes);
  }();
  return key;
}

constexpr std::uint8_t context[] = {'f', 'u', 'z', 'z'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = tolva::Fuzz::scratch() / "sealed";
  tolva::Fuzz::writeFile(path, tolva::Fuzz::text(data, size));
  try {
    const SealedFileReader reader(path, fuzzKey(), context);
    if (reader.length() < 0 || reader.length() > static_cast<std::int64_t>(size)) std::abort();
    for (std::int64_t offset = 0; offset <= reader.length(); offset += 3) {
      if (reader.read(offset, 5).size() > 5) std::abort();
    }
    if (static_cast<std::int64_t>(reader.read(0, reader.length() + 1).size()) != reader.length()) std::abort();
  } catch (const VaultError&) {
  }
  return 0;
}
