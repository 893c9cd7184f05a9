#pragma once
// The state of the diagnostics report screen: preparing, showing, saving
// and sending one report. Runs on one thread; each service call is split
// into a begin and a finish so that the screen can run the call elsewhere.
#include "SettingsUI/DiagnosticsProviding.hpp"
#include "TolvaUI/Motion.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace tolva::SettingsUI {

struct DiagnosticsPhase {
  enum class Kind { preparing, ready, sending, sent, failed, unavailable };
  Kind kind = Kind::preparing;
  std::optional<DiagnosticsFailure> failure;  // only for `failed`
  bool operator==(const DiagnosticsPhase&) const = default;
};

// The hero works while a report is sent and shows the achievement once it is.
TolvaUI::HeroActivity heroActivity(DiagnosticsPhase::Kind kind);

class DiagnosticsModel {
 public:
  static constexpr std::size_t noteLimit = 500;  // user-perceived characters

  // `directory` holds the report file; it is made private to the user
  // (0700) and the file is written 0600.
  explicit DiagnosticsModel(std::filesystem::path directory);

  const DiagnosticsPhase& phase() const { return phase_; }
  const std::optional<PreparedDiagnostics>& report() const { return report_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }
  const std::string& note() const { return note_; }
  void setNote(std::string note);

  struct Request {
    std::string note;
    std::optional<std::string> reference;
  };
  // None when the service is not to be asked (sending or sent).
  std::optional<Request> beginPrepare() const;
  void finishPrepare(const std::optional<PreparedDiagnostics>& answer);
  // None when sending is not allowed in this phase; otherwise the phase
  // becomes `sending` and the answer is what to ask for the rebuilt report.
  std::optional<Request> beginSend();
  // The report to send after the rebuild answered.
  const PreparedDiagnostics& finishRebuild(const std::optional<PreparedDiagnostics>& answer);
  void finishSend(std::optional<DiagnosticsFailure> failure);
  // The Send control: never while nothing can be sent.
  bool canSend() const;

  // Blocking forms, for callers already off the screen's thread.
  void prepare(DiagnosticsProviding& service);
  void send(DiagnosticsProviding& service);

  void discardFile();

 private:
  void writeFile();

  std::filesystem::path directory_;
  DiagnosticsPhase phase_;
  std::optional<PreparedDiagnostics> report_;
  std::optional<std::filesystem::path> file_;
  std::string note_;
};

// The report's JSON as text, invalid UTF-8 replaced by U+FFFD.
std::string reportText(const PreparedDiagnostics& report);
// "Tolva-diagnostics-<reference>.json", or none for a reference that is not
// a plain name (letters, digits, '-' and '_').
std::optional<std::string> reportFileName(const std::string& reference);

}  // namespace tolva::SettingsUI

namespace tolva::SettingsUI {
// The user's own folder for saved reports: $XDG_CACHE_HOME (or ~/.cache)
// then "tolva/diagnostics"; never a shared temporary folder.
std::filesystem::path defaultDiagnosticsFolder();
}  // namespace tolva::SettingsUI
