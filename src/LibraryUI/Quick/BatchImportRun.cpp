#include "LibraryUI/Quick/BatchImportRun.hpp"

#include "LibraryUI/BatchImportWording.hpp"

namespace tolva::LibraryUI {

BatchImportRun::BatchImportRun(std::shared_ptr<RecordingImporting> importer, ScreenRuntime::EngineCalls& calls,
                               std::string language, QObject* parent)
    : QObject(parent), importer_(std::move(importer)), calls_(calls), language_(std::move(language)) {}

void BatchImportRun::start(std::vector<BatchImportRequest> requests) {
  if (running_ || requests.empty()) return;
  requests_ = std::move(requests);
  next_ = 0;
  running_ = true;
  cancelled_ = false;
  imported_.clear();
  failures_.clear();
  emit progressed();
  importNext();
}

void BatchImportRun::cancel() {
  if (running_) cancelled_ = true;
}

std::optional<std::string> BatchImportRun::currentFileName() const {
  if (!running_) return std::nullopt;
  return requests_.at(next_).fileURL.filename().string();
}

void BatchImportRun::importNext() {
  // The import itself is not cut short: a stop only keeps the next file from starting.
  calls_.run(
      this, {}, [importer = importer_, request = requests_[next_]](TolvaCore::StopToken) {
        return importer->importRecording(request);
      },
      [this](ScreenRuntime::Outcome<TolvaCore::Uuid> outcome) {
        if (outcome.succeeded())
          imported_.push_back(outcome.value());
        else
          failures_.push_back({requests_[next_].fileURL.filename().string(),
                               BatchImportWording::failureReason(outcome.error(), language_)});
        ++next_;
        if (cancelled_ || next_ == requests_.size()) {
          running_ = false;
          emit progressed();
          emit finished();
          return;
        }
        emit progressed();
        importNext();
      });
}

}  // namespace tolva::LibraryUI
