#include "LibraryUI/Quick/BatchImportModel.hpp"

#include "LibraryUI/BatchImportChoices.hpp"
#include "LibraryUI/BatchImportWording.hpp"
#include "LibraryUI/Importing/ChosenFiles.hpp"
#include "LibraryUI/LibraryFormat.hpp"
#include "LibraryUI/LibraryStrings.hpp"
#include "TolvaCore/TextTable.hpp"

#include <QVariantMap>

#include <algorithm>

namespace tolva::LibraryUI {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

template <class T>
int indexOf(const std::vector<T>& items, const T& item) {
  const auto found = std::find(items.begin(), items.end(), item);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
bool inRange(const std::vector<T>& items, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

}  // namespace

BatchImportModel::BatchImportModel(BatchImport batch, std::vector<TolvaCore::LanguageCode> languages,
                                   std::optional<double> minutesPerHour, DeviceCapacity::DeviceKind deviceKind,
                                   std::shared_ptr<RecordingImporting> importer, std::string locale, QObject* parent)
    : QObject(parent),
      batch_(std::move(batch)),
      languages_(std::move(languages)),
      minutesPerHour_(minutesPerHour),
      deviceKind_(deviceKind),
      locale_(std::move(locale)),
      run_(new BatchImportRun(std::move(importer), calls_, locale_, this)) {
  connect(run_, &BatchImportRun::progressed, this, &BatchImportModel::changed);
}

template <class Change>
void BatchImportModel::edit(Change change) {
  if (run_->isRunning() || run_->totalCount() > 0) return;  // the batch is settled once imported
  const auto before = batch_;
  change(batch_);
  if (!(before == batch_)) emit changed();
}

QString BatchImportModel::title() const { return qt(BatchImportWording::title(batch_, locale_)); }

QString BatchImportModel::explanation() const { return qt(BatchImportWording::explanation(locale_)); }

QVariantList BatchImportModel::rows() const {
  const auto modes = batch_.availableModes();
  QStringList modeTitles;
  for (auto mode : modes) modeTitles << qt(LibraryFormat::libraryTitle(mode, locale_));
  const auto speakers = BatchImportChoices::speakers();
  QStringList speakerTitles;
  for (const auto& choice : speakers) speakerTitles << qt(BatchImportWording::speakerChoiceTitle(choice, locale_));

  QVariantList list;
  for (const auto& row : batch_.rows) {
    QStringList languageNames;
    const auto languages = BatchImportChoices::languages(row, languages_);
    for (const auto& code : languages) languageNames << qt(BatchImportWording::languageName(code, locale_));
    list << QVariantMap{
        {"fileName", qt(row.file.fileName())},
        {"note", qt(BatchImportWording::fileNote(row.file, locale_))},
        {"supported", row.isSupported()},
        {"isMovie", row.file.format == BatchImportFile::Format::movie},
        {"modeTitles", modeTitles},
        {"modeIndex", indexOf(modes, row.mode)},
        {"asksSpeakers", row.asksSpeakers()},
        {"speakerTitles", speakerTitles},
        {"speakerIndex", std::max(0, indexOf(speakers, row.speakers))},
        {"fixedSpeakers", qt(BatchImportWording::fixedSpeakersText(row.mode, batch_.sessionType, locale_))},
        {"languageNames", languageNames},
        {"languageIndex", indexOf(languages, row.language)},
        {"length", qt(BatchImportWording::lengthText(row.file, locale_))},
    };
  }
  return list;
}

QStringList BatchImportModel::folderNames() const {
  QStringList names;
  if (!batch_.folderID()) names << text("Choose a folder");
  for (const auto& folder : batch_.folders()) names << qt(folder.name);
  return names;
}

int BatchImportModel::folderIndex() const {
  return indexOf(BatchImportChoices::folders(batch_), batch_.folderID());
}

QStringList BatchImportModel::sessionTypeTitles() const {
  QStringList titles;
  for (auto type : TolvaCore::allCases<TolvaCore::SessionType>())
    titles << qt(BatchImportWording::sessionTypeTitle(type, locale_));
  return titles;
}

QString BatchImportModel::estimateText() const {
  if (!batch_.canImport()) return {};
  return qt(BatchImportWording::estimateLine(batch_, minutesPerHour_, deviceKind_, locale_));
}

QString BatchImportModel::phase() const {
  if (isImporting()) return QStringLiteral("importing");
  return isFinished() ? QStringLiteral("finished") : QStringLiteral("choosing");
}

bool BatchImportModel::isImporting() const { return run_->isRunning(); }

bool BatchImportModel::isFinished() const { return !run_->isRunning() && run_->totalCount() > 0; }

double BatchImportModel::progress() const {
  if (run_->totalCount() == 0) return 0;
  return static_cast<double>(run_->doneCount()) / static_cast<double>(run_->totalCount());
}

QString BatchImportModel::progressText() const {
  const auto file = run_->currentFileName();
  if (!file) return {};
  auto line = TolvaCore::withNumber(localized("Importing file %lld of %lld: %@", locale_),
                                    static_cast<long long>(run_->doneCount() + 1));
  line = TolvaCore::withNumber(std::move(line), static_cast<long long>(run_->totalCount()));
  if (const auto at = line.find("%@"); at != std::string::npos) line.replace(at, 2, *file);
  return qt(line);
}

QString BatchImportModel::resultText() const {
  if (run_->isRunning() || run_->totalCount() == 0) return {};
  const auto imported = static_cast<long long>(run_->imported().size());
  const auto key = run_->wasCancelled() ? "Import stopped. %lld recordings were imported." : "%lld recordings were imported.";
  return qt(TolvaCore::withNumber(localized(key, locale_), imported));
}

QVariantList BatchImportModel::failures() const {
  QVariantList list;
  for (const auto& failure : run_->failures())
    list << QVariantMap{{"fileName", qt(failure.fileName)}, {"reason", qt(failure.reason)}};
  return list;
}

QString BatchImportModel::text(const QString& key) const { return qt(localized(key.toStdString(), locale_)); }

void BatchImportModel::chooseFolder(int index) {
  const auto items = BatchImportChoices::folders(batch_);
  if (inRange(items, index) && items[index]) edit([&](BatchImport& b) { b.setFolderID(items[index]); });
}

void BatchImportModel::chooseSessionType(int index) {
  const auto types = TolvaCore::allCases<TolvaCore::SessionType>();
  if (index >= 0 && static_cast<std::size_t>(index) < types.size())
    edit([&](BatchImport& b) { b.sessionType = types[index]; });
}

void BatchImportModel::setDiscussesPatients(bool discusses) {
  edit([&](BatchImport& b) { b.discussesPatients = discusses; });
}

void BatchImportModel::setNamesAfterFile(bool names) {
  edit([&](BatchImport& b) { b.namesAfterFile = names; });
}

void BatchImportModel::setUsesFileDate(bool uses) {
  edit([&](BatchImport& b) { b.usesFileDate = uses; });
}

void BatchImportModel::chooseRowMode(int row, int index) {
  const auto modes = batch_.availableModes();
  if (inRange(batch_.rows, row) && inRange(modes, index)) edit([&](BatchImport& b) { b.rows[row].mode = modes[index]; });
}

void BatchImportModel::chooseRowSpeakers(int row, int index) {
  const auto choices = BatchImportChoices::speakers();
  if (inRange(batch_.rows, row) && inRange(choices, index))
    edit([&](BatchImport& b) { b.rows[row].speakers = choices[index]; });
}

void BatchImportModel::chooseRowLanguage(int row, int index) {
  if (!inRange(batch_.rows, row)) return;
  const auto languages = BatchImportChoices::languages(batch_.rows[row], languages_);
  if (inRange(languages, index)) edit([&](BatchImport& b) { b.rows[row].language = languages[index]; });
}

void BatchImportModel::addFiles(const QStringList& paths) {
  std::vector<std::filesystem::path> chosen;
  for (const auto& path : paths) chosen.emplace_back(path.toStdString());
  calls_.run(
      this, {},
      [chosen](TolvaCore::StopToken stop) {
        std::vector<BatchImportFile> files;
        for (const auto& file : ChosenFiles::expand(chosen)) {
          TolvaCore::throwIfStopped(stop);
          files.push_back(ChosenFiles::probe(file));
        }
        return files;
      },
      [this](ScreenRuntime::Outcome<std::vector<BatchImportFile>> outcome) {
        // Only a stop fails the reading, and a stopped call never arrives here.
        edit([&](BatchImport& b) { b.add(outcome.value()); });
      });
}

void BatchImportModel::importAndTranscribe() {
  if (run_->totalCount() > 0 || !batch_.canImport()) return;
  run_->start(batch_.requests(TolvaCore::Date::now()));
}

void BatchImportModel::stopImport() { run_->cancel(); }

void BatchImportModel::close() { emit closeRequested(); }

void BatchImportModel::askForFiles() { emit filesRequested(); }

}  // namespace tolva::LibraryUI
