#pragma once
#ifndef Q_MOC_RUN
#include "LibraryUI/Quick/BatchImportModel.hpp"
#endif

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <memory>

namespace tolva::MacApp {

class MacApp;

// The main window's batch-import sheet over the application's batch: the
// library's batch import view (`model`, a BatchImportModel, made afresh
// whenever the application's batch appears or is changed from outside) with
// the installed languages and the speed figure. What the user changes is
// written back to the application's batch only when it differs. "Add Files…"
// shows the window's picker (`isAddingFiles`), whose files go to the
// application's file import; the view imports the confirmed requests itself,
// each into a new recording queued for transcription, and its close ends the
// batch (and, after an import, shows the first new recording). Main thread.
class BatchSheet final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* model READ model NOTIFY modelChanged)
  Q_PROPERTY(bool isAddingFiles READ isAddingFiles WRITE setIsAddingFiles NOTIFY isAddingFilesChanged)

 public:
  explicit BatchSheet(MacApp& app, QObject* parent = nullptr);
  ~BatchSheet() override;

  // None while the application holds no batch.
  LibraryUI::BatchImportModel* batchModel() const { return model_; }
  QObject* model() const { return model_; }
  bool isAddingFiles() const { return isAddingFiles_; }
  void setIsAddingFiles(bool adding);
  // The picker's chosen files and folders; closes the picker.
  Q_INVOKABLE void addFiles(const QStringList& paths);

 signals:
  void modelChanged();
  void isAddingFilesChanged();

 private:
  void follow();
  void viewChanged();
  void viewClosed();

  MacApp& app_;
  QPointer<LibraryUI::BatchImportModel> model_;
  bool isAddingFiles_ = false;
  std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tolva::MacApp
