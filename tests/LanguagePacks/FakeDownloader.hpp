#pragma once
#include "LanguagePacks/PackDownloading.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Writes the files it is told to, reports the fractions it is told to, then
// succeeds or fails. `during` runs inside the download, after the reports.
struct FakeDownloader : tolva::LanguagePacks::PackDownloading {
  bool resumable = false;
  std::vector<std::string> files{"whisper/model.safetensors"};
  std::vector<double> reports;
  std::optional<std::string> failure;
  std::function<void()> during;

  int downloads = 0;
  std::vector<std::vector<std::string>> foundAtStart;  // files present when each download began
  Progress keptProgress;                                // for reports after the download returned

  void download(const tolva::LanguagePacks::LanguagePack&, const std::filesystem::path& modelFolder,
                Progress progress) override {
    ++downloads;
    std::vector<std::string> present;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(modelFolder))
      if (entry.is_regular_file()) present.push_back(entry.path().lexically_relative(modelFolder).generic_string());
    foundAtStart.push_back(present);
    for (const auto& file : files) {
      std::filesystem::create_directories((modelFolder / file).parent_path());
      std::ofstream(modelFolder / file) << "weights";
    }
    for (double fraction : reports) progress(fraction);
    keptProgress = progress;
    if (during) during();
    if (failure) throw std::runtime_error(*failure);
  }

  bool canPause(const tolva::LanguagePacks::LanguagePack&) const override { return resumable; }
};
