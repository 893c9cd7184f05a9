#pragma once
#include "TranscriptView/Quick/DetailModels.hpp"
#include "TranscriptView/Samples/SampleSession.hpp"

#include <QObject>
#include <QUrl>

#include <vector>

namespace tolva::TranscriptView {

// One sample recording with its detail models; "Open with…" hands files to
// `opened` instead of the desktop.
class TranscriptSample final : public QObject {
  Q_OBJECT

 public:
  TranscriptSample(LibraryUI::LibraryRecording::Status status, std::optional<JobFacts> job, bool queued,
                   QObject* parent = nullptr);

  SampleSession& session() { return session_; }
  SampleTranscription& transcription() { return transcription_; }
  DetailModels& models() { return *models_; }
  std::vector<QUrl> opened;

 private:
  SampleSession session_;
  SampleTranscription transcription_;
  DetailModels* models_;
};

}  // namespace tolva::TranscriptView
