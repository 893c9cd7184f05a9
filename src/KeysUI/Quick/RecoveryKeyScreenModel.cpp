#include "KeysUI/Quick/RecoveryKeyScreenModel.hpp"

#include "KeysUI/KeysWording.hpp"
#include "KeysUI/RecoveryKeyPrint.hpp"

namespace tolva::KeysUI {

RecoveryKeyScreenModel::RecoveryKeyScreenModel(QString key, Purpose purpose, RecoveryKeyActions actions,
                                               QObject* parent)
    : QObject(parent), key_(std::move(key)), purpose_(purpose), actions_(std::move(actions)) {}

RecoveryKeyScreenModel::RecoveryKeyScreenModel(QObject* parent)
    : RecoveryKeyScreenModel({}, Purpose::reminder, {{}, printRecoveryKeyWithDialog}, parent) {}

void RecoveryKeyScreenModel::setAfterTurningOn(bool afterTurningOn) {
  const auto purpose = afterTurningOn ? Purpose::afterTurningOn : Purpose::reminder;
  if (purpose == purpose_) return;
  purpose_ = purpose;
  emit purposeChanged();
}

void RecoveryKeyScreenModel::setKey(const QString& key) {
  if (key == key_) return;
  key_ = key;
  emit keyChanged();
}

QStringList RecoveryKeyScreenModel::rows() const {
  QStringList rows;
  for (const auto& row : recoveryKeyRows(key_.toStdString())) rows << QString::fromStdString(row);
  return rows;
}

QString RecoveryKeyScreenModel::spokenKey() const { return QString::fromStdString(spokenRecoveryKey(key_.toStdString())); }

void RecoveryKeyScreenModel::setHasSaved(bool saved) {
  if (saved == hasSaved_) return;
  hasSaved_ = saved;
  emit hasSavedChanged();
}

void RecoveryKeyScreenModel::saveToPasswords() {
  if (actions_.saveToPasswords) actions_.saveToPasswords(key_);
}

void RecoveryKeyScreenModel::print() {
  if (actions_.print) actions_.print(key_);
}

void RecoveryKeyScreenModel::start() {
  if (afterTurningOn() && hasSaved_) emit started();
}

}  // namespace tolva::KeysUI
