#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "LibraryUI/BatchImportRequest.hpp"
#include "LibraryUI/Importing/RecordingImporting.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#endif

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::LibraryUI {

// A file of a started import that did not become a recording, and why.
struct BatchImportFailure {
  std::string fileName;
  std::string reason;

  bool operator==(const BatchImportFailure&) const = default;
};

// Carries out a confirmed batch: the requests one after another, each on a
// worker of `calls`, results back on the main thread. A failing file is
// noted with its reason and the next one goes on. Cancelling lets the file
// being imported finish (it is whole or absent, never half made) and starts
// no other. Main thread only; `calls` outlives the run.
class BatchImportRun : public QObject {
  Q_OBJECT

 public:
  BatchImportRun(std::shared_ptr<RecordingImporting> importer, ScreenRuntime::EngineCalls& calls,
                 std::string language, QObject* parent = nullptr);

  // Starts the requests in order; does nothing while a run is going or for
  // no requests.
  void start(std::vector<BatchImportRequest> requests);
  void cancel();

  bool isRunning() const { return running_; }
  bool wasCancelled() const { return cancelled_; }
  std::size_t doneCount() const { return next_; }
  std::size_t totalCount() const { return requests_.size(); }
  // The file being imported; none when the run is not going.
  std::optional<std::string> currentFileName() const;
  const std::vector<TolvaCore::Uuid>& imported() const { return imported_; }
  const std::vector<BatchImportFailure>& failures() const { return failures_; }

 signals:
  // After every file, and when the run starts.
  void progressed();
  void finished();

 private:
  void importNext();

  std::shared_ptr<RecordingImporting> importer_;
  ScreenRuntime::EngineCalls& calls_;
  std::string language_;
  std::vector<BatchImportRequest> requests_;
  std::size_t next_ = 0;
  bool running_ = false;
  bool cancelled_ = false;
  std::vector<TolvaCore::Uuid> imported_;
  std::vector<BatchImportFailure> failures_;
};

}  // namespace tolva::LibraryUI
