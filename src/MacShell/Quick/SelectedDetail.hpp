#pragma once
#ifndef Q_MOC_RUN
#include "AppModel/AppModel.hpp"
#include "LibraryUI/LibraryRecording.hpp"
#endif
#include "MacShell/Quick/AppTranscription.hpp"
#include "TranscriptView/Quick/DetailModels.hpp"

#include <QObject>

#include <memory>

namespace tolva::MacShell {

// The detail pane's models of one selected recording: over its review model
// when the application holds one, else over a session with no transcript,
// so that the pane shows where its transcription stands. The review model
// must outlive it.
class SelectedDetail final : public QObject {
  Q_OBJECT

 public:
  SelectedDetail(AppModel::AppModel& app, LibraryUI::LibraryRecording recording, SessionReview::ReviewModel* review,
                 TranscriptView::DetailModels::Options options, QObject* parent = nullptr);
  ~SelectedDetail() override;

  const TolvaCore::Uuid& id() const { return id_; }
  SessionReview::ReviewModel* review() const { return review_; }
  TranscriptView::DetailModels* models() const { return models_; }

 private:
  const TolvaCore::Uuid id_;
  SessionReview::ReviewModel* review_;
  AppTranscription control_;
  std::unique_ptr<TranscriptView::TranscriptSession> session_;
  TranscriptView::DetailModels* models_;
};

}  // namespace tolva::MacShell
