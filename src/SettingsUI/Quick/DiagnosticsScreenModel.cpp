#include "SettingsUI/Quick/DiagnosticsScreenModel.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsUI {

using Kind = DiagnosticsPhase::Kind;

DiagnosticsScreenModel::DiagnosticsScreenModel(std::shared_ptr<DiagnosticsProviding> service,
                                               std::filesystem::path folder, bool usesTherapyWording, QObject* parent)
    : QObject(parent), service_(std::move(service)), model_(std::move(folder)), therapyWording_(usesTherapyWording) {}

QString DiagnosticsScreenModel::phase() const {
  switch (model_.phase().kind) {
    case Kind::preparing: return "preparing";
    case Kind::ready: return "ready";
    case Kind::sending: return "sending";
    case Kind::sent: return "sent";
    case Kind::failed: return "failed";
    case Kind::unavailable: break;
  }
  return "unavailable";
}

TolvaUI::MotionObject::HeroActivity DiagnosticsScreenModel::heroActivity() const {
  using Quick = TolvaUI::MotionObject::HeroActivity;
  switch (SettingsUI::heroActivity(model_.phase().kind)) {
    case TolvaUI::HeroActivity::working: return Quick::Working;
    case TolvaUI::HeroActivity::achieved: return Quick::Achieved;
    case TolvaUI::HeroActivity::none: break;
  }
  return Quick::None;
}

QString DiagnosticsScreenModel::reference() const {
  return model_.report() ? QString::fromStdString(model_.report()->reference) : QString();
}

QString DiagnosticsScreenModel::reportText() const {
  return model_.report() ? QString::fromStdString(SettingsUI::reportText(*model_.report())) : QString();
}

QString DiagnosticsScreenModel::filePath() const {
  return model_.file() ? QString::fromStdString(model_.file()->string()) : QString();
}

void DiagnosticsScreenModel::setNote(const QString& note) {
  const auto before = model_.note();
  model_.setNote(note.toStdString());
  if (model_.note() != before) emit changed();
}

QString DiagnosticsScreenModel::sendLabel() const {
  if (model_.phase().kind == Kind::sending) return QString::fromStdString(localized("Sending the report"));
  return QString::fromStdString(localizedFormat("Send to %@", {"Pellamy"}));
}

QString DiagnosticsScreenModel::failureText() const {
  const auto& phase = model_.phase();
  if (phase.kind == Kind::unavailable) return QString::fromStdString(localized("The report could not be put together."));
  if (phase.kind != Kind::failed || !phase.failure) return {};
  switch (*phase.failure) {
    case DiagnosticsFailure::noConnection:
      return QString::fromStdString(localized("There is no internet connection. Nothing was sent. Connect and try "
                                              "again, or save the report as a file."));
    case DiagnosticsFailure::tooMany:
      return QString::fromStdString(localized("Several reports were already sent from this computer today. Try again "
                                              "tomorrow, or save the report as a file."));
    case DiagnosticsFailure::refused:
    case DiagnosticsFailure::failed: break;
  }
  return QString::fromStdString(
      localized("The report could not be sent. Nothing was sent. Try again, or save the report as a file."));
}

QString DiagnosticsScreenModel::noteWarning() const {
  return QString::fromStdString(localized(
      therapyWording_ ? "The note is sent as you write it. Do not include names of clients or anything from a session."
                      : "The note is sent as you write it. Do not include anyone's name or anything from a recording."));
}

void DiagnosticsScreenModel::prepare() {
  const auto request = model_.beginPrepare();
  if (!request) return;
  calls_.run(
      this, {}, [service = service_, request = *request](TolvaCore::StopToken) {
        return service->prepareReport(request.note, request.reference);
      },
      [this](ScreenRuntime::Outcome<std::optional<PreparedDiagnostics>> outcome) {
        model_.finishPrepare(outcome.succeeded() ? outcome.value() : std::nullopt);
        emit changed();
      });
}

void DiagnosticsScreenModel::send() {
  const auto request = model_.beginSend();
  if (!request) return;
  emit changed();
  const auto held = *model_.report();
  calls_.run(
      this, {},
      [service = service_, request = *request,
       held](TolvaCore::StopToken) -> std::pair<PreparedDiagnostics, std::optional<DiagnosticsFailure>> {
        const auto rebuilt = service->prepareReport(request.note, request.reference);
        const auto& report = rebuilt ? *rebuilt : held;
        try {
          service->sendReport(report);
          return {report, std::nullopt};
        } catch (const DiagnosticsSendError& error) {
          return {report, error.failure};
        }
      },
      [this](ScreenRuntime::Outcome<std::pair<PreparedDiagnostics, std::optional<DiagnosticsFailure>>> outcome) {
        if (!outcome.succeeded()) {
          model_.finishSend(DiagnosticsFailure::failed);
        } else {
          model_.finishRebuild(outcome.value().first);
          model_.finishSend(outcome.value().second);
        }
        emit changed();
      });
}

void DiagnosticsScreenModel::discardFile() {
  model_.discardFile();
  emit changed();
}

}  // namespace tolva::SettingsUI
