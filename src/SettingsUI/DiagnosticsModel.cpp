#include "SettingsUI/DiagnosticsModel.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolva::SettingsUI {

TolvaUI::HeroActivity heroActivity(DiagnosticsPhase::Kind kind) {
  switch (kind) {
    case DiagnosticsPhase::Kind::sending: return TolvaUI::HeroActivity::working;
    case DiagnosticsPhase::Kind::sent: return TolvaUI::HeroActivity::achieved;
    default: return TolvaUI::HeroActivity::none;
  }
}

namespace fs = std::filesystem;
using Kind = DiagnosticsPhase::Kind;

namespace {

// The folder exists, is ours, is a real folder and nobody else may enter it.
bool makePrivateFolder(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  struct stat info {};
  if (::lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  if ((info.st_mode & 0777) != 0700 && ::chmod(directory.c_str(), 0700) != 0) return false;
  return true;
}

// Written beside its final name, then renamed, so a reader never sees half.
bool writePrivateFile(const fs::path& target, const std::string& data) {
  const auto temporary = fs::path(target).concat(".partial");
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < data.size()) {
    const auto n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool ok = written == data.size() && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string reportText(const PreparedDiagnostics& report) {
  std::string text;
  for (const char32_t c : TolvaCore::unicodeScalars(report.data)) appendUtf8(text, c);
  return text;
}

std::optional<std::string> reportFileName(const std::string& reference) {
  if (reference.empty() || reference.size() > 64) return std::nullopt;
  for (const unsigned char c : reference)
    if (!std::isalnum(c) && c != '-' && c != '_') return std::nullopt;
  return "Tolva-diagnostics-" + reference + ".json";
}

DiagnosticsModel::DiagnosticsModel(fs::path directory) : directory_(std::move(directory)) {}

void DiagnosticsModel::setNote(std::string note) {
  if (TolvaCore::graphemeCount(note) > noteLimit) {
    const auto clusters = TolvaCore::graphemeClusters(note);
    const auto& last = clusters[noteLimit - 1];
    note.resize(static_cast<std::size_t>(last.data() + last.size() - note.data()));
  }
  note_ = std::move(note);
}

std::optional<DiagnosticsModel::Request> DiagnosticsModel::beginPrepare() const {
  if (phase_.kind == Kind::sending || phase_.kind == Kind::sent) return std::nullopt;
  return Request{note_, report_ ? std::optional(report_->reference) : std::nullopt};
}

void DiagnosticsModel::finishPrepare(const std::optional<PreparedDiagnostics>& answer) {
  if (!answer) {
    phase_ = {Kind::unavailable, std::nullopt};
    return;
  }
  report_ = answer;
  writeFile();
  if (phase_.kind == Kind::preparing || phase_.kind == Kind::unavailable) phase_ = {Kind::ready, std::nullopt};
}

std::optional<DiagnosticsModel::Request> DiagnosticsModel::beginSend() {
  if (phase_.kind != Kind::ready && phase_.kind != Kind::failed) return std::nullopt;
  phase_ = {Kind::sending, std::nullopt};
  return Request{note_, report_->reference};
}

const PreparedDiagnostics& DiagnosticsModel::finishRebuild(const std::optional<PreparedDiagnostics>& answer) {
  if (answer) report_ = answer;
  return *report_;
}

void DiagnosticsModel::finishSend(std::optional<DiagnosticsFailure> failure) {
  phase_ = failure ? DiagnosticsPhase{Kind::failed, failure} : DiagnosticsPhase{Kind::sent, std::nullopt};
}

bool DiagnosticsModel::canSend() const { return phase_.kind == Kind::ready || phase_.kind == Kind::failed; }

void DiagnosticsModel::prepare(DiagnosticsProviding& service) {
  if (const auto request = beginPrepare()) finishPrepare(service.prepareReport(request->note, request->reference));
}

void DiagnosticsModel::send(DiagnosticsProviding& service) {
  const auto request = beginSend();
  if (!request) return;
  const auto& report = finishRebuild(service.prepareReport(request->note, request->reference));
  try {
    service.sendReport(report);
    finishSend(std::nullopt);
  } catch (const DiagnosticsSendError& error) {
    finishSend(error.failure);
  }
}

void DiagnosticsModel::writeFile() {
  const auto name = reportFileName(report_->reference);
  if (!name || !makePrivateFolder(directory_)) {
    file_.reset();
    return;
  }
  const auto target = directory_ / *name;
  if (writePrivateFile(target, report_->data))
    file_ = target;
  else
    file_.reset();
}

void DiagnosticsModel::discardFile() {
  if (file_) {
    std::error_code ignored;
    fs::remove(*file_, ignored);
  }
  file_.reset();
}

}  // namespace tolva::SettingsUI

namespace tolva::SettingsUI {

std::filesystem::path defaultDiagnosticsFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::filesystem::path base;
  if (cache && *cache == '/') {
    base = cache;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : "/nonexistent") / ".cache";
  }
  return base / "tolva" / "diagnostics";
}

}  // namespace tolva::SettingsUI
