#include "SettingsWindow/Quick/TranscriptWaitNoteModel.hpp"

#include <QPointer>

namespace tolva::SettingsWindow {

TranscriptWaitNoteModel::TranscriptWaitNoteModel(SettingsHost& host, TolvaCore::Uuid session, QObject* parent)
    : QObject(parent), host_(host), session_(session) {
  connect(&host_, &SettingsHost::revisionChanged, this, &TranscriptWaitNoteModel::read);
  connect(&host_, &SettingsHost::syncChanged, this, &TranscriptWaitNoteModel::read);
  read();
}

QString TranscriptWaitNoteModel::explanation() const {
  if (!wait_) return {};
  return QString::fromStdString(transcriptWaitExplanation(wait_->deviceName));
}

void TranscriptWaitNoteModel::read() {
  const auto read = ++reads_;
  host_.transcriptWait(session_, [self = QPointer(this), read](std::optional<TranscriptWait> wait) {
    if (!self || read != self->reads_ || wait == self->wait_) return;
    self->wait_ = std::move(wait);
    emit self->changed();
  });
}

void TranscriptWaitNoteModel::transcribeHere() {
  if (isTaking_ || !canTranscribeHere()) return;
  isTaking_ = true;
  emit changed();
  host_.transcribeHere(session_, [self = QPointer(this)] {
    if (!self) return;
    self->isTaking_ = false;
    emit self->changed();
  });
}

}  // namespace tolva::SettingsWindow
