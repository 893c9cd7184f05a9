#include "LanguagesUI/Quick/LanguagesModel.hpp"

#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/LanguageNames.hpp"
#include "LanguagesUI/LanguagesWording.hpp"
#include "LanguagesUI/Quick/RowPresentation.hpp"
#include "ScreenRuntime/LatestValue.hpp"
#include "SettingsUI/PrivacyWording.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <algorithm>

namespace tolva::LanguagesUI {

using SettingsUI::PackDownloadFailure;
using SettingsUI::PackDownloadProgress;

namespace {

std::vector<LanguagePack> catalogueOf(std::vector<LanguagePack> given) {
  return given.empty() ? LanguagePacks::PackCatalog::all() : given;
}

}  // namespace

struct LanguagesModel::Download {
  std::optional<std::int64_t> size;  // read once, when the download starts
  SettingsUI::DownloadPaceMeter meter;
  std::optional<PackDownloadProgress> last;
  std::shared_ptr<ScreenRuntime::LatestValue<PackDownloadProgress>> inbox =
      std::make_shared<ScreenRuntime::LatestValue<PackDownloadProgress>>();
  QTimer tick;             // samples the pace once a second between reports
  bool returned = false;   // the library's download call has come back
};

LanguagesModel::LanguagesModel(Setup setup, QObject* parent)
    : QObject(parent),
      setup_(std::move(setup)),
      book_(setup_.languages, catalogueOf(setup_.catalogue)),
      defaultLanguage_(setup_.defaultLanguage),
      appLanguageName_(QString::fromStdString(ownName(languageOfLocale(setup_.locale)))),
      networkNote_(QString::fromStdString(SettingsUI::joinedText(SettingsUI::PrivacyWording{}.networkParagraphs()))) {
  shown_ = snapshot();
}

LanguagesModel::~LanguagesModel() {
  // A download blocks its worker until it ends; the workers are waited for
  // when `calls_` goes.
  for (const auto& pack : book_.offeredPacks())
    if (const auto found = downloads_.find(pack.id); found != downloads_.end() && !found->second->returned)
      setup_.services.stopper->stopDownload(pack);
}

QVariantList LanguagesModel::rows() const {
  QVariantList list;
  for (const auto& row : book_.rows()) {
    const auto& pack = row.offer.pack;
    const bool showsDetail = book_.initiator(pack) == row.offer.language;
    list.append(rowPresentation(row, row.offer.language == defaultLanguage_, showsDetail,
                                setup_.services.library->canPause(pack), setup_.locale));
  }
  return list;
}

void LanguagesModel::setDefaultLanguage(const QString& language) {
  const LanguageCode code(language.toStdString());
  if (code == defaultLanguage_) return;
  defaultLanguage_ = code;
  emit defaultLanguageChanged();
  announce();
}

QVariantList LanguagesModel::choices() const {
  QVariantList list;
  for (const auto& code : recordingChoices(book_.languages(), book_.installedLanguages(), defaultLanguage_))
    list.append(QVariantMap{{"code", QString::fromStdString(code.rawValue)},
                            {"label", QString::fromStdString(nameIn(code.rawValue, setup_.locale))}});
  return list;
}

int LanguagesModel::choiceIndex() const {
  const auto list = recordingChoices(book_.languages(), book_.installedLanguages(), defaultLanguage_);
  const auto found = std::find(list.begin(), list.end(), defaultLanguage_);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

QVariantList LanguagesModel::removablePacks() const {
  QVariantList list;
  for (const auto& pack : book_.packsOnDevice())
    list.append(QVariantMap{{"id", QString::fromStdString(pack.id)},
                            {"title", QString::fromStdString(packTitle(pack, setup_.locale))}});
  return list;
}

QString LanguagesModel::removalTitle() const {
  if (!packToRemove_) return {};
  return QString::fromStdString(
      removalQuestion(*packToRemove_, book_.languagesUsing(*packToRemove_), setup_.locale).title);
}

QString LanguagesModel::removalMessage() const {
  if (!packToRemove_) return {};
  return QString::fromStdString(
      removalQuestion(*packToRemove_, book_.languagesUsing(*packToRemove_), setup_.locale).message);
}

QString LanguagesModel::removalConfirm() const {
  if (!packToRemove_) return {};
  return QString::fromStdString(
      removalQuestion(*packToRemove_, book_.languagesUsing(*packToRemove_), setup_.locale).confirm);
}

QVariantList LanguagesModel::snapshot() const {
  return {rows(), choices(), choiceIndex(), removablePacks(), removalTitle()};
}

void LanguagesModel::announce() {
  auto now = snapshot();
  if (now == shown_) return;
  shown_ = std::move(now);
  emit changed();
}

std::optional<LanguagePack> LanguagesModel::packOfRow(const QString& language) const {
  for (const auto& row : book_.rows())
    if (row.offer.language.rawValue == language.toStdString()) return row.offer.pack;
  return std::nullopt;
}

void LanguagesModel::refresh() {
  refresh([] {});
}

void LanguagesModel::refresh(std::function<void()> then) {
  struct Reading {
    LanguagePack pack;
    std::optional<std::int64_t> size;
    LanguagePacks::PackState state;
    std::optional<DeviceCapacity::PackSpeed> speed;
  };
  const auto packs = book_.offeredPacks();
  if (packs.empty()) return then();
  auto services = setup_.services;
  calls_.run(
      this, {},
      [services, packs](TolvaCore::StopToken) {
        std::vector<Reading> readings;
        for (const auto& pack : packs) {
          const auto size = services.library->downloadSize(pack);
          const auto state = services.library->state(pack);
          std::optional<DeviceCapacity::PackSpeed> speed;
          if (std::holds_alternative<LanguagePacks::PackState::Ready>(state.value)) speed = services.speeds->speed(pack);
          readings.push_back({pack, size, state, speed});
        }
        return readings;
      },
      [this, services, then](ScreenRuntime::Outcome<std::vector<Reading>> outcome) {
        std::vector<LanguagePack> unfinished;
        for (const auto& reading : outcome.value()) {
          book_.read(reading.pack, reading.size, reading.state, reading.speed);
          if (book_.wantsUnfinished(reading.pack, reading.state)) unfinished.push_back(reading.pack);
        }
        announce();
        if (unfinished.empty()) return then();
        using Answers = std::vector<std::optional<SettingsUI::UnfinishedDownload>>;
        calls_.run(
            this, {},
            [services, unfinished](TolvaCore::StopToken) {
              Answers answers;
              for (const auto& pack : unfinished) answers.push_back(services.library->unfinishedDownload(pack));
              return answers;
            },
            [this, unfinished, then](ScreenRuntime::Outcome<Answers> answers) {
              for (std::size_t i = 0; i < unfinished.size(); ++i) {
                const auto& answer = answers.value()[i];
                if (answer && book_.readUnfinished(unfinished[i], *answer)) download(unfinished[i], std::nullopt);
              }
              announce();
              then();
            });
      });
}

void LanguagesModel::download(const QString& language) {
  if (const auto pack = packOfRow(language)) download(*pack, LanguageCode(language.toStdString()));
}

void LanguagesModel::pause(const QString& language) {
  if (const auto pack = packOfRow(language)) pause(*pack);
}

void LanguagesModel::cancel(const QString& language) {
  if (const auto pack = packOfRow(language)) cancel(*pack);
}

void LanguagesModel::prepare(const QString& language) {
  if (const auto pack = packOfRow(language)) prepare(*pack, LanguageCode(language.toStdString()));
}

void LanguagesModel::download(const LanguagePack& pack, const std::optional<LanguageCode>& language) {
  if (!book_.startDownload(pack, language)) return;
  announce();
  runDownload(pack);
}

void LanguagesModel::runDownload(const LanguagePack& pack) {
  auto task = std::make_shared<Download>();
  task->size = book_.size(pack);
  downloads_[pack.id] = task;
  task->tick.setInterval(1000);
  connect(&task->tick, &QTimer::timeout, this, [this, pack, task] {
    if (task->last) showProgress(pack, *task->last);
  });
  task->tick.start();
  auto library = setup_.services.library;
  auto inbox = task->inbox;
  calls_.run(
      this, {},
      [this, library, pack, inbox](TolvaCore::StopToken) -> std::optional<PackDownloadFailure> {
        try {
          library->download(pack, [&](const PackDownloadProgress& progress) {
            if (!inbox->put(progress)) return;
            QMetaObject::invokeMethod(
                this,
                [this, pack, inbox] {
                  if (const auto progress = inbox->take()) showProgress(pack, *progress);
                },
                Qt::QueuedConnection);
          });
          return std::nullopt;
        } catch (const SettingsUI::PackDownloadError& error) {
          return error.failure;
        }
      },
      [this, pack, task](ScreenRuntime::Outcome<std::optional<PackDownloadFailure>> outcome) {
        task->returned = true;
        task->tick.stop();
        if (const auto progress = task->inbox->take()) showProgress(pack, *progress);
        // A library that breaks its contract by throwing something else
        // still ends the row as a failed download rather than taking the
        // screen down.
        downloadReturned(pack, outcome.succeeded() ? outcome.value()
                                                   : PackDownloadFailure{SettingsUI::DownloadStop::failed});
      });
}

void LanguagesModel::showProgress(const LanguagePack& pack, const PackDownloadProgress& progress) {
  const auto found = downloads_.find(pack.id);
  if (found == downloads_.end()) return;
  auto& task = *found->second;
  task.last = progress;
  const auto total = progress.totalBytes ? progress.totalBytes : task.size;
  std::optional<SettingsUI::DownloadPace> pace;
  if (total && *total > 0)
    pace = task.meter.record(progress.fraction * static_cast<double>(*total), static_cast<double>(*total),
                             setup_.paceClock());
  book_.progressed(pack, {progress.fraction, progress.totalBytes, pace});
  announce();
}

void LanguagesModel::downloadReturned(const LanguagePack& pack, std::optional<PackDownloadFailure> failure) {
  const auto size = downloads_.count(pack.id) ? downloads_[pack.id]->size : book_.size(pack);
  switch (book_.downloadEnded(pack, failure)) {
    case LanguagesBook::AfterDownload::prepare: runPreparation(pack); return;
    case LanguagesBook::AfterDownload::settle: announce(); settle(pack); return;
    case LanguagesBook::AfterDownload::discardUnfinished: break;
  }
  auto library = setup_.services.library;
  calls_.run(
      this, {}, [library, pack](TolvaCore::StopToken) { library->discardUnfinished(pack); },
      [this, pack, size](ScreenRuntime::Outcome<void>) {
        book_.discarded(pack, size);
        announce();
        settle(pack);
      });
}

void LanguagesModel::runPreparation(const LanguagePack& pack) {
  book_.preparationBegan(pack);
  announce();
  auto preparer = setup_.services.preparer;
  auto inbox = std::make_shared<ScreenRuntime::LatestValue<double>>();
  auto take = [this, pack, inbox] {
    if (const auto fraction = inbox->take()) {
      book_.preparationProgressed(pack, *fraction);
      announce();
    }
  };
  calls_.run(
      this, {},
      [this, preparer, pack, inbox, take](TolvaCore::StopToken) {
        preparer->prepare(pack, [&](double fraction) {
          if (inbox->put(fraction)) QMetaObject::invokeMethod(this, take, Qt::QueuedConnection);
        });
      },
      [this, pack, take](ScreenRuntime::Outcome<void> outcome) {
        take();  // what was reported shows before the outcome
        // Why a preparation failed is not shown; the row offers to try again.
        if (!outcome.succeeded()) book_.preparationFailed(pack);
        announce();
        settle(pack);
      });
}

void LanguagesModel::settle(const LanguagePack& pack) {
  refresh([this, pack] {
    book_.settle(pack);
    downloads_.erase(pack.id);
    announce();
  });
}

void LanguagesModel::pause(const LanguagePack& pack) {
  if (!book_.pause(pack, setup_.services.library->canPause(pack))) return;
  if (const auto found = downloads_.find(pack.id); found != downloads_.end() && !found->second->returned)
    setup_.services.stopper->stopDownload(pack);
}

void LanguagesModel::cancel(const LanguagePack& pack) {
  switch (book_.cancel(pack)) {
    case LanguagesBook::CancelStep::nothing: return;
    case LanguagesBook::CancelStep::stopTask:
      if (const auto found = downloads_.find(pack.id); found != downloads_.end() && !found->second->returned)
        setup_.services.stopper->stopDownload(pack);
      return;
    case LanguagesBook::CancelStep::discardPaused: break;
  }
  announce();
  auto library = setup_.services.library;
  calls_.run(
      this, {}, [library, pack](TolvaCore::StopToken) { library->discardUnfinished(pack); },
      [this, pack](ScreenRuntime::Outcome<void>) { settle(pack); });
}

void LanguagesModel::prepare(const LanguagePack& pack, const LanguageCode& language) {
  if (!book_.startPreparation(pack, language)) return;
  runPreparation(pack);
}

void LanguagesModel::chooseLanguage(int index) {
  const auto list = recordingChoices(book_.languages(), book_.installedLanguages(), defaultLanguage_);
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  setDefaultLanguage(QString::fromStdString(list[static_cast<std::size_t>(index)].rawValue));
}

void LanguagesModel::openSystemSettings() {
  if (setup_.openSystemSettings) setup_.openSystemSettings();
}

void LanguagesModel::askToRemove(const QString& packID) {
  for (const auto& pack : book_.packsOnDevice())
    if (pack.id == packID.toStdString()) {
      packToRemove_ = pack;
      announce();
    }
}

void LanguagesModel::answerRemoval(bool confirmed) {
  if (!packToRemove_) return;
  const auto pack = *std::exchange(packToRemove_, std::nullopt);
  announce();
  if (confirmed) remove(pack);
}

void LanguagesModel::remove(const LanguagePack& pack) {
  if (!book_.mayRemove(pack)) return;
  auto library = setup_.services.library;
  calls_.run(
      this, {}, [library, pack](TolvaCore::StopToken) { library->remove(pack); },
      [this, pack](ScreenRuntime::Outcome<void>) {
        // A failed removal is not shown: the row shows what the library
        // reports afterwards.
        book_.removed(pack);
        refresh();
      });
}

}  // namespace tolva::LanguagesUI
