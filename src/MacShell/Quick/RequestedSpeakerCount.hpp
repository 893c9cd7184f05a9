#pragma once
#ifndef Q_MOC_RUN
#include "MacApp/MacApp.hpp"
#endif
#include "MacShell/Quick/AppTranscription.hpp"
#include "TranscriptView/Quick/SpeakerCountModel.hpp"

#include <QObject>

#include <optional>

namespace tolva::MacShell {

// The main window's speaker-count sheet: while the application holds a
// request (`MacApp::speakerCountSession`), a sheet for that recording that
// opens with the number of speakers of the selected recording's transcript
// and divides through the application model; either button closes it and
// clears the request. Main thread only; `app` outlives it.
class RequestedSpeakerCount final : public QObject {
  Q_OBJECT

 public:
  explicit RequestedSpeakerCount(MacApp::MacApp& app, QObject* parent = nullptr);

  // Null while no request is held.
  TranscriptView::SpeakerCountModel* sheet() const { return sheet_; }

 signals:
  void sheetChanged();

 private:
  void follow();

  MacApp::MacApp& app_;
  AppTranscription control_;
  std::optional<TolvaCore::Uuid> shown_;
  TranscriptView::SpeakerCountModel* sheet_ = nullptr;
};

}  // namespace tolva::MacShell
