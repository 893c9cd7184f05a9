#pragma once
#include "LanguagePacks/PackManifest.hpp"
#include "Platform/Http/HttpClient.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace tolva::AppCore {

// One pack's download in a transfer folder of its own, which survives a stop,
// a crash or a lost connection:
//   plan.json      what is fetched: {"manifest": the validated manifest}
//   received.json  {"files": [paths checked and moved into place]}
//   <n>.partial    the bytes received so far of the manifest's n-th file
// A file reaches its place in the receiving folder only after its size and
// SHA-256 matched the manifest, by a rename, so a partial file is never taken
// for a finished one. Bodies are written to disk as they arrive.
class PackTransfer {
 public:
  struct Bytes {
    std::int64_t received = 0;
    std::int64_t total = 0;
  };
  using Progress = std::function<void(Bytes)>;
  // The address of a manifest path on the server.
  using Address = std::function<std::string(const std::string& path)>;

  explicit PackTransfer(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The validated manifest that `address` serves as "manifest.json". Throws
  // TransferError for an answer other than 200, LanguagePacks::PackError::
  // unavailable for one too big, unreadable or invalid, and what the client
  // throws.
  static LanguagePacks::PackManifest fetchManifest(const Address& address, const Platform::HttpClient& client);

  // Fetches every file of `manifest` (validated by the caller) into `into`,
  // continuing from what the folder holds when its plan is the same manifest;
  // another plan starts over. Throws TransferError (answer, size, digest: the
  // damaged partial file is dropped), std::system_error with a UrlError
  // (network; cancelled when `stop` is requested — partial bytes are kept),
  // std::filesystem::filesystem_error.
  void run(const LanguagePacks::PackManifest& manifest, const Address& address, const std::filesystem::path& into,
           const Platform::HttpClient& client, const Progress& progress, std::stop_token stop);

  // Bytes received so far against the plan's total; none without a plan.
  // Never fails.
  std::optional<Bytes> receivedBytes() const;

 private:
  void fetch(std::size_t index, const LanguagePacks::PackManifest::File& file, const std::string& url,
             const Platform::HttpClient& client, const std::function<void(std::int64_t)>& onBytes, std::stop_token stop);

  std::filesystem::path folder_;
};

}  // namespace tolva::AppCore
