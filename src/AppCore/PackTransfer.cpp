#include "AppCore/PackTransfer.hpp"

#include "AppCore/TransferError.hpp"
#include "LanguagePacks/PackError.hpp"
#include "Platform/Http/UrlError.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaCore/TextCase.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace tolva::AppCore {

namespace fs = std::filesystem;
using LanguagePacks::PackManifest;

namespace {

constexpr const char* planName = "plan.json";
constexpr const char* receivedName = "received.json";

std::optional<TolvaCore::Json> readJson(const fs::path& file) {
  const auto text = TolvaCore::readWholeFile(file);
  if (!text) return std::nullopt;
  auto json = TolvaCore::Json::parse(*text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

std::optional<PackManifest> plannedManifest(const fs::path& folder) {
  const auto plan = readJson(folder / planName);
  if (!plan || !plan->is_object() || !plan->contains("manifest")) return std::nullopt;
  try {
    return PackManifest::fromJson(plan->at("manifest"));
  } catch (const std::exception&) {
    return std::nullopt;  // an unreadable plan is a transfer that starts over
  }
}

std::set<std::string> receivedPaths(const fs::path& folder) {
  std::set<std::string> paths;
  const auto received = readJson(folder / receivedName);
  if (!received || !received->is_object() || !received->contains("files") || !received->at("files").is_array()) return paths;
  for (const auto& path : received->at("files"))
    if (path.is_string()) paths.insert(path.get<std::string>());
  return paths;
}

fs::path partialFile(const fs::path& folder, std::size_t index) { return folder / (std::to_string(index) + ".partial"); }

std::int64_t sizeOr0(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

class AppendFile {
 public:
  explicit AppendFile(const fs::path& file) : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw fs::filesystem_error("cannot open", file, std::error_code(errno, std::generic_category()));
    ::fchmod(fd_, 0600);
  }
  ~AppendFile() { ::close(fd_); }
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  bool truncate() { return ::ftruncate(fd_, 0) == 0; }
  // The bytes must be on disk before the next start counts them as received.
  void sync() { ::fsync(fd_); }

 private:
  int fd_;
};

// The manifest is read whole; a bigger answer is not a manifest.
constexpr std::size_t manifestLimit = 4 << 20;

}  // namespace

PackManifest PackTransfer::fetchManifest(const Address& address, const Platform::HttpClient& client) {
  Platform::HttpRequest request;
  request.url = address(std::string(PackManifest::fileName));
  const auto answer = client.send(request);
  if (answer.status != 200) throw TransferError(TransferError::Case::badAnswer, std::string(PackManifest::fileName), answer.status);
  if (answer.body.size() > manifestLimit) throw LanguagePacks::PackError::unavailable();
  const auto json = TolvaCore::Json::parse(answer.body, nullptr, false);
  if (json.is_discarded()) throw LanguagePacks::PackError::unavailable();
  PackManifest manifest;
  try {
    manifest = PackManifest::fromJson(json);
  } catch (const std::exception&) {
    throw LanguagePacks::PackError::unavailable();  // a manifest that does not read is an unusable pack
  }
  return manifest.validated();
}

void PackTransfer::run(const PackManifest& manifest, const Address& address, const fs::path& into,
                       const Platform::HttpClient& client, const Progress& progress, std::stop_token stop) {
  if (plannedManifest(folder_) != manifest) {
    fs::remove_all(folder_);
    TolvaCore::createPrivateFolders(folder_);
    TolvaCore::writePrivateFileAtomically(folder_ / planName, TolvaCore::Json{{"manifest", manifest.toJson()}}.dump());
  }
  auto received = receivedPaths(folder_);
  const Bytes whole{0, manifest.totalBytes()};
  std::int64_t finished = 0;
  for (std::size_t index = 0; index < manifest.files.size(); ++index) {
    const auto& file = manifest.files[index];
    const auto target = file.location(into);
    if (received.contains(file.path) && sizeOr0(target) == file.bytes && fs::is_regular_file(target)) {
      finished += file.bytes;
      if (progress) progress({finished, whole.total});
      continue;
    }
    if (stop.stop_requested()) throw std::system_error(make_error_code(Platform::UrlError::cancelled));
    fetch(index, file, address(file.path), client,
          [&](std::int64_t bytes) { if (progress) progress({finished + bytes, whole.total}); }, stop);
    TolvaCore::createPrivateFolders(target.parent_path());
    fs::rename(partialFile(folder_, index), target);
    received.insert(file.path);
    TolvaCore::writePrivateFileAtomically(folder_ / receivedName,
                                          TolvaCore::Json{{"files", std::vector<std::string>(received.begin(), received.end())}}.dump());
    finished += file.bytes;
  }
}

void PackTransfer::fetch(std::size_t index, const PackManifest::File& file, const std::string& url,
                         const Platform::HttpClient& client, const std::function<void(std::int64_t)>& onBytes,
                         std::stop_token stop) {
  const auto partial = partialFile(folder_, index);
  std::int64_t have = sizeOr0(partial);
  if (have > file.bytes) {
    fs::remove(partial);
    have = 0;
  }
  const auto damaged = [&](TransferError::Case kind, long status = 0) {
    fs::remove(partial);
    return TransferError(kind, file.path, status);
  };
  if (have < file.bytes || !fs::exists(partial)) {
    AppendFile out(partial);
    Platform::HttpRequest request;
    request.url = url;
    if (have > 0) request.headers.emplace_back("Range", "bytes=" + std::to_string(have) + "-");
    bool tooLarge = false, writeFailed = false, sawBody = false;
    const auto sink = [&](long status, std::string_view piece) {
      if (status != 200 && status != 206) return true;  // an error page is not written
      if (status == 200 && have > 0 && !sawBody) {
        // The server ignored the range and sends the whole file again.
        if (!out.truncate()) return !(writeFailed = true);
        have = 0;
      }
      sawBody = true;
      if (have + static_cast<std::int64_t>(piece.size()) > file.bytes) return !(tooLarge = true);
      if (!out.write(piece)) return !(writeFailed = true);
      have += static_cast<std::int64_t>(piece.size());
      onBytes(have);
      return true;
    };
    long status = 0;
    try {
      status = client.stream(request, sink, stop);
    } catch (const std::system_error&) {
      out.sync();
      if (tooLarge) throw damaged(TransferError::Case::wrongSize);
      if (writeFailed) throw fs::filesystem_error("cannot write", partial, std::error_code(errno, std::generic_category()));
      throw;
    }
    out.sync();
    if (status == 416) throw damaged(TransferError::Case::wrongSize, status);
    if (status != 200 && status != 206) {
      if (sizeOr0(partial) == 0) fs::remove(partial);
      throw TransferError(TransferError::Case::badAnswer, file.path, status);
    }
  }
  if (sizeOr0(partial) != file.bytes) throw damaged(TransferError::Case::wrongSize);
  if (PackManifest::sha256(partial) != TolvaCore::lowercased(file.sha256)) throw damaged(TransferError::Case::wrongDigest);
}

std::optional<PackTransfer::Bytes> PackTransfer::receivedBytes() const {
  const auto manifest = plannedManifest(folder_);
  if (!manifest) return std::nullopt;
  const auto received = receivedPaths(folder_);
  Bytes bytes{0, manifest->totalBytes()};
  for (std::size_t index = 0; index < manifest->files.size(); ++index) {
    const auto& file = manifest->files[index];
    bytes.received += received.contains(file.path) ? file.bytes : std::min(file.bytes, sizeOr0(partialFile(folder_, index)));
  }
  return bytes;
}

}  // namespace tolva::AppCore
