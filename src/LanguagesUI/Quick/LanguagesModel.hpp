#pragma once
#include "LanguagesUI/LanguagesBook.hpp"
#include "LanguagesUI/PackServices.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/DownloadPace.hpp"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tolva::LanguagesUI {

// The languages screen's state: each offered language's pack with its state,
// size and speed, and what the user asks of a pack (download, pause, resume,
// cancel, prepare, remove). The rules live in `LanguagesBook`; this model runs
// the service calls on the screen runtime's workers, at most one task per
// pack, and feeds their answers back on the main thread. It also holds the
// screen's choice of the language for new recordings, which its host reads
// and writes (`defaultLanguage`), and the removal being confirmed.
class LanguagesModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(QString appLanguageName READ appLanguageName CONSTANT)
  Q_PROPERTY(QString defaultLanguage READ defaultLanguage WRITE setDefaultLanguage NOTIFY defaultLanguageChanged)
  Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
  Q_PROPERTY(int choiceIndex READ choiceIndex NOTIFY changed)
  Q_PROPERTY(QVariantList removablePacks READ removablePacks NOTIFY changed)
  Q_PROPERTY(bool isConfirmingRemoval READ isConfirmingRemoval NOTIFY changed)
  Q_PROPERTY(QString removalTitle READ removalTitle NOTIFY changed)
  Q_PROPERTY(QString removalMessage READ removalMessage NOTIFY changed)
  Q_PROPERTY(QString removalConfirm READ removalConfirm NOTIFY changed)
  Q_PROPERTY(QString networkNote READ networkNote CONSTANT)

 public:
  struct Setup {
    LanguagesServices services;
    std::vector<LanguageCode> languages;      // the offered languages, in order
    std::function<double()> paceClock;        // seconds, for the download pace
    std::string locale = "en";                // the screen's locale
    LanguageCode defaultLanguage = LanguageCode::english();
    std::vector<LanguagePack> catalogue;      // empty: the built-in catalogue
    std::function<void()> openSystemSettings; // the host's language settings
  };
  explicit LanguagesModel(Setup setup, QObject* parent = nullptr);
  // Asks the downloads under way to stop; preparations run to their end.
  ~LanguagesModel() override;

  QVariantList rows() const;
  QString appLanguageName() const { return appLanguageName_; }
  QString defaultLanguage() const { return QString::fromStdString(defaultLanguage_.rawValue); }
  void setDefaultLanguage(const QString& language);
  QVariantList choices() const;
  int choiceIndex() const;
  QVariantList removablePacks() const;
  bool isConfirmingRemoval() const { return packToRemove_.has_value(); }
  QString removalTitle() const;
  QString removalMessage() const;
  QString removalConfirm() const;
  QString networkNote() const { return networkNote_; }
  const LanguagesBook& book() const { return book_; }

  // Reads every offered pack's state from the library; the screen runs it
  // when shown, every task at its end.
  Q_INVOKABLE void refresh();
  // Row actions, by the row's language.
  Q_INVOKABLE void download(const QString& language);
  Q_INVOKABLE void pause(const QString& language);
  Q_INVOKABLE void cancel(const QString& language);
  Q_INVOKABLE void prepare(const QString& language);
  Q_INVOKABLE void chooseLanguage(int index);
  Q_INVOKABLE void openSystemSettings();
  Q_INVOKABLE void askToRemove(const QString& packID);
  Q_INVOKABLE void answerRemoval(bool confirmed);

  // The pack operations; `language` is the row that asked (none from a refresh).
  void download(const LanguagePack& pack, const std::optional<LanguageCode>& language);
  void pause(const LanguagePack& pack);
  void cancel(const LanguagePack& pack);
  void prepare(const LanguagePack& pack, const LanguageCode& language);
  void remove(const LanguagePack& pack);

 signals:
  void changed();
  void defaultLanguageChanged();

 private:
  struct Download;
  void refresh(std::function<void()> then);
  void runDownload(const LanguagePack& pack);
  void downloadReturned(const LanguagePack& pack, std::optional<SettingsUI::PackDownloadFailure> failure);
  void showProgress(const LanguagePack& pack, const SettingsUI::PackDownloadProgress& progress);
  void runPreparation(const LanguagePack& pack);
  void settle(const LanguagePack& pack);
  std::optional<LanguagePack> packOfRow(const QString& language) const;
  // Everything the views bind to that can change.
  QVariantList snapshot() const;
  // Tells the views when what they show changed, and only then.
  void announce();

  Setup setup_;
  LanguagesBook book_;
  std::map<std::string, std::shared_ptr<Download>> downloads_;
  LanguageCode defaultLanguage_;
  std::optional<LanguagePack> packToRemove_;
  QString appLanguageName_;
  QString networkNote_;
  QVariantList shown_;
  ScreenRuntime::EngineCalls calls_{4};
};

}  // namespace tolva::LanguagesUI
