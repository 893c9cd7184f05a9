#include "TranscriptSample.hpp"

#include <QDir>

namespace tolva::TranscriptView {

namespace {

LibraryUI::LibraryRecording recording(LibraryUI::LibraryRecording::Status status) {
  LibraryUI::LibraryRecording made;
  made.id = TolvaCore::Uuid::random();
  made.title = "Intake";
  made.date = TolvaCore::Date{800'000'000};
  made.durationSeconds = 24;
  made.status = std::move(status);
  return made;
}

}  // namespace

TranscriptSample::TranscriptSample(LibraryUI::LibraryRecording::Status status, std::optional<JobFacts> job,
                                   bool queued, QObject* parent)
    : QObject(parent), session_(this) {
  transcription_.set(std::move(job), queued);
  DetailModels::Options options;
  options.privateFolder = std::filesystem::path(QDir::tempPath().toStdString()) /
                          ("tolva-sample-" + TolvaCore::Uuid::random().text());
  options.opener = [this](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  models_ = new DetailModels(recording(std::move(status)), session_, transcription_, std::move(options), this);
}

}  // namespace tolva::TranscriptView
