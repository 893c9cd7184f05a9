#pragma once
#include "LanguagePacks/LanguagePack.hpp"

#include <filesystem>
#include <functional>

namespace tolva::LanguagePacks {

// Fetches a pack's files; the application's network downloader implements
// it. The pack library itself never touches the network.
class PackDownloading {
 public:
  using Progress = std::function<void(double)>;

  virtual ~PackDownloading() = default;

  // Fetches the files of `pack` into `modelFolder`, which the library has
  // created (empty, or holding the files of an interrupted download), and
  // reports fractions of the whole through `progress`, from any thread, even
  // after returning. Returns when every file is in place; throws on any
  // failure, cancellation included.
  virtual void download(const LanguagePack& pack, const std::filesystem::path& modelFolder, Progress progress) = 0;

  // Whether an interrupted download of `pack` can later continue from the
  // files already on disk.
  virtual bool canPause(const LanguagePack& pack) const = 0;
};

}  // namespace tolva::LanguagePacks
