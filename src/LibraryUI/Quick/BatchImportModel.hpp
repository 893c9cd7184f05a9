#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "DeviceCapacity/DeviceKind.hpp"
#include "LibraryUI/BatchImport.hpp"
#include "LibraryUI/Importing/RecordingImporting.hpp"
#include "LibraryUI/Quick/BatchImportRun.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#endif

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::LibraryUI {

// The batch import sheet's state: the batch being prepared, what the sheet
// shows of it (texts, picker items and the chosen index of each), and, once
// confirmed, the import carried out file after file with its progress and
// the files that failed. Every change notifies through `changed`, only when
// something shown differs. Main thread only.
class BatchImportModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString explanation READ explanation CONSTANT)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(QStringList folderNames READ folderNames NOTIFY changed)
  Q_PROPERTY(int folderIndex READ folderIndex NOTIFY changed)
  Q_PROPERTY(bool asksSessionType READ asksSessionType NOTIFY changed)
  Q_PROPERTY(QStringList sessionTypeTitles READ sessionTypeTitles CONSTANT)
  Q_PROPERTY(int sessionTypeIndex READ sessionTypeIndex NOTIFY changed)
  Q_PROPERTY(bool asksAboutPatients READ asksAboutPatients NOTIFY changed)
  Q_PROPERTY(bool discussesPatients READ discussesPatients NOTIFY changed)
  Q_PROPERTY(bool namesAfterFile READ namesAfterFile NOTIFY changed)
  Q_PROPERTY(bool usesFileDate READ usesFileDate NOTIFY changed)
  Q_PROPERTY(bool canImport READ canImport NOTIFY changed)
  Q_PROPERTY(QString estimateText READ estimateText NOTIFY changed)
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(bool isChoosing READ isChoosing NOTIFY changed)
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY changed)
  Q_PROPERTY(bool isFinished READ isFinished NOTIFY changed)
  Q_PROPERTY(double progress READ progress NOTIFY changed)
  Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
  Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
  Q_PROPERTY(QVariantList failures READ failures NOTIFY changed)

 public:
  BatchImportModel(BatchImport batch, std::vector<TolvaCore::LanguageCode> languages,
                   std::optional<double> minutesPerHour, DeviceCapacity::DeviceKind deviceKind,
                   std::shared_ptr<RecordingImporting> importer, std::string locale = "en",
                   QObject* parent = nullptr);

  const BatchImport& batch() const { return batch_; }
  const BatchImportRun& run() const { return *run_; }

  QString title() const;
  QString explanation() const;
  // One map per row: fileName, note, supported, isMovie, modeTitles,
  // modeIndex, asksSpeakers, speakerTitles, speakerIndex, fixedSpeakers,
  // languageNames, languageIndex, length.
  QVariantList rows() const;
  QStringList folderNames() const;
  int folderIndex() const;
  bool asksSessionType() const { return batch_.asksSessionType(); }
  QStringList sessionTypeTitles() const;
  int sessionTypeIndex() const { return static_cast<int>(batch_.sessionType); }
  bool asksAboutPatients() const { return batch_.asksAboutPatients(); }
  bool discussesPatients() const { return batch_.discussesPatients; }
  bool namesAfterFile() const { return batch_.namesAfterFile; }
  bool usesFileDate() const { return batch_.usesFileDate; }
  bool canImport() const { return batch_.canImport(); }
  // Empty while the batch has problems.
  QString estimateText() const;
  // "choosing", "importing" or "finished".
  QString phase() const;
  bool isChoosing() const { return !isImporting() && !isFinished(); }
  bool isImporting() const;
  bool isFinished() const;
  double progress() const;
  QString progressText() const;
  QString resultText() const;
  // One map per failed file: fileName, reason.
  QVariantList failures() const;

  // A fixed text of the sheet in the model's language.
  Q_INVOKABLE QString text(const QString& key) const;

  Q_INVOKABLE void chooseFolder(int index);
  Q_INVOKABLE void chooseSessionType(int index);
  Q_INVOKABLE void setDiscussesPatients(bool discusses);
  Q_INVOKABLE void setNamesAfterFile(bool names);
  Q_INVOKABLE void setUsesFileDate(bool uses);
  Q_INVOKABLE void chooseRowMode(int row, int index);
  Q_INVOKABLE void chooseRowSpeakers(int row, int index);
  Q_INVOKABLE void chooseRowLanguage(int row, int index);

  // Reads the chosen files and folders on a worker and adds them to the batch.
  Q_INVOKABLE void addFiles(const QStringList& paths);
  // "Import and Transcribe": imports the batch's requests for this moment,
  // one after another. Does nothing while the batch has problems, and after
  // its import has started.
  Q_INVOKABLE void importAndTranscribe();
  // Stops a running import after the file in hand.
  Q_INVOKABLE void stopImport();
  // "Cancel" before importing, "Done" after it: the host closes the sheet.
  Q_INVOKABLE void close();
  // "Add Files…": the host lets the user choose more files.
  Q_INVOKABLE void askForFiles();

 signals:
  void changed();
  void closeRequested();
  void filesRequested();

 private:
  template <class Change>
  void edit(Change change);

  BatchImport batch_;
  std::vector<TolvaCore::LanguageCode> languages_;
  std::optional<double> minutesPerHour_;
  DeviceCapacity::DeviceKind deviceKind_;
  std::string locale_;
  ScreenRuntime::EngineCalls calls_{1};
  BatchImportRun* run_;
};

}  // namespace tolva::LibraryUI
