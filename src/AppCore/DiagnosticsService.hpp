#pragma once
#include "AppCore/AppDiagnostics.hpp"
#include "AppCore/SpeedRecords.hpp"
#include "LanguagePacks/PackLibrary.hpp"
#include "Platform/Http/HttpClient.hpp"
#include "SettingsUI/DiagnosticsProviding.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::AppCore {

// Prepares diagnostics reports from the pack states, speed records and the
// application diagnostics, and sends one to the maker's endpoint
// ("<base>/diagnostics") as a JSON POST. Keeps no state between calls.
class DiagnosticsService final : public SettingsUI::DiagnosticsProviding {
 public:
  DiagnosticsService(std::shared_ptr<const LanguagePacks::PackLibrary> packs, std::shared_ptr<const SpeedRecords> speedRecords,
                     std::optional<std::string> baseURL, AppDiagnostics& diagnostics,
                     Platform::HttpClient http = Platform::HttpClient());

  std::optional<SettingsUI::PreparedDiagnostics> prepareReport(const std::string& note,
                                                               const std::optional<std::string>& reference) override;
  // 200 and 409 count as sent and record `reportSent`; 401/403 are refused,
  // 429 too many; no connection is noConnection; anything else failed.
  void sendReport(const SettingsUI::PreparedDiagnostics& prepared) override;

  std::vector<AppServices::DiagnosticsReport::Speed> speeds() const;

 private:
  std::shared_ptr<const LanguagePacks::PackLibrary> packs_;
  std::shared_ptr<const SpeedRecords> speedRecords_;
  std::optional<std::string> baseURL_;
  AppDiagnostics& diagnostics_;
  Platform::HttpClient http_;
};

}  // namespace tolva::AppCore
