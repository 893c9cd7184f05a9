#pragma once
// A local HTTPS model server for pack downloads: a test certificate made in a
// temporary folder, pack_server.py serving a folder with byte ranges and the
// fault mode it is given, stopped by its process id.
#include "LanguagePacks/PackManifest.hpp"
#include "Platform/Http/HttpClient.hpp"
#include "Support/FixtureCommand.hpp"
#include "Support/PrivateSession.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <filesystem>
#include <random>
#include <string>

namespace tolva::AppCore::testing {

class PackServer {
 public:
  // Serves `root` over HTTPS; `pace` in bytes a second, 0 for full speed.
  explicit PackServer(std::filesystem::path root, const std::string& mode = "ok", int pace = 0) : root_(std::move(root)) {
    const auto dir = folder_.path().string();
    runFixtureCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1"
                      " -addext subjectAltName=IP:127.0.0.1 -keyout " + dir + "/key.pem -out " + dir + "/cert.pem");
    const auto portFile = folder_.path() / "port";
    pid_ = PrivateSession::spawn({"/usr/bin/python3", std::string(TOLVA_SOURCE_DIR) + "/tests/AppCore/pack_server.py", root_.string(),
                                  dir + "/cert.pem", dir + "/key.pem", portFile.string(), mode, std::to_string(pace)});
    PrivateSession::waitFor(portFile, "the pack server");
    port_ = *TolvaCore::readWholeFile(portFile);
  }
  ~PackServer() { PrivateSession::stop(pid_); }
  PackServer(const PackServer&) = delete;
  PackServer& operator=(const PackServer&) = delete;

  std::string url() const { return "https://127.0.0.1:" + port_; }
  // The server's certificate (PEM), for a client to trust.
  std::filesystem::path certificate() const { return folder_.path() / "cert.pem"; }
  Platform::HttpClient client() const { return Platform::HttpClient({.certificateAuthorities = certificate()}); }

 private:
  std::filesystem::path root_;
  TempFolder folder_;
  pid_t pid_ = -1;
  std::string port_;
};

// Random bytes, the same for the same seed.
inline std::string randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 engine(seed);
  std::string bytes(count, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(engine());
  return bytes;
}

// Writes `files` (path, bytes) under `folder` with the manifest that lists them.
inline LanguagePacks::PackManifest publishPack(const std::filesystem::path& folder,
                                               const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [path, bytes] : files) {
    std::filesystem::create_directories((folder / path).parent_path());
    TolvaCore::writePrivateFileAtomically(folder / path, bytes);
  }
  const auto manifest = LanguagePacks::PackManifest::describingFolder(folder);
  TolvaCore::writePrivateFileAtomically(folder / "manifest.json", manifest.toJson().dump());
  return manifest;
}

}  // namespace tolva::AppCore::testing
