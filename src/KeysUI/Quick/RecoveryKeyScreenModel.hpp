#pragma once
// What the recovery key screen shows and does: the key as its host has it,
// laid out in rows, the purpose's bar, and the optional actions that take
// the key text. The saved flag is the host's; the screen writes it here.
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::KeysUI {

// The two optional actions that take the recovery key text; the host builds
// them once and the screens pass them on unchanged.
struct RecoveryKeyActions {
  std::function<void(const QString&)> saveToPasswords;
  std::function<void(const QString&)> print;
};

class RecoveryKeyScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
  Q_PROPERTY(QStringList rows READ rows NOTIFY keyChanged)
  Q_PROPERTY(QString spokenKey READ spokenKey NOTIFY keyChanged)
  Q_PROPERTY(bool afterTurningOn READ afterTurningOn WRITE setAfterTurningOn NOTIFY purposeChanged)
  Q_PROPERTY(bool hasSaved READ hasSaved WRITE setHasSaved NOTIFY hasSavedChanged)
  Q_PROPERTY(bool canSaveToPasswords READ canSaveToPasswords CONSTANT)
  Q_PROPERTY(bool canPrint READ canPrint CONSTANT)

 public:
  enum class Purpose { afterTurningOn, reminder };

  RecoveryKeyScreenModel(QString key, Purpose purpose, RecoveryKeyActions actions, QObject* parent = nullptr);
  // As a QML host makes it: a reminder with the desktop's actions (printing
  // through the print dialog, no password store).
  explicit RecoveryKeyScreenModel(QObject* parent = nullptr);

  QString key() const { return key_; }
  void setKey(const QString& key);
  QStringList rows() const;
  QString spokenKey() const;
  bool afterTurningOn() const { return purpose_ == Purpose::afterTurningOn; }
  void setAfterTurningOn(bool afterTurningOn);
  bool hasSaved() const { return hasSaved_; }
  void setHasSaved(bool saved);
  bool canSaveToPasswords() const { return bool(actions_.saveToPasswords); }
  bool canPrint() const { return bool(actions_.print); }

  // Each press hands the key text, unchanged, to its action.
  Q_INVOKABLE void saveToPasswords();
  Q_INVOKABLE void print();
  // "Start syncing" reaches the host only once the key is marked saved.
  Q_INVOKABLE void start();

 signals:
  void keyChanged();
  void purposeChanged();
  void hasSavedChanged();
  void back();
  void started();
  void skipped();
  void done();

 private:
  QString key_;
  Purpose purpose_;
  RecoveryKeyActions actions_;
  bool hasSaved_ = false;
};

}  // namespace tolva::KeysUI
