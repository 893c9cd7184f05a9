#pragma once
#include "AppCore/PackServer.hpp"
#include "Support/TempFolder.hpp"

#include <filesystem>
#include <string>

// The local HTTPS pack server of an end-to-end test, laid out as the maker's
// server: the multilingual pack (the one offered for English) made of the
// small random-weight checkpoint, and the shared speech detector's and
// separator's models, each folder with its manifest.
class ServedPacks {
 public:
  ServedPacks();

  std::string url() const { return server_->url(); }
  std::filesystem::path certificate() const { return server_->certificate(); }

 private:
  TempFolder served_;
  std::unique_ptr<tolva::AppCore::testing::PackServer> server_;
};
