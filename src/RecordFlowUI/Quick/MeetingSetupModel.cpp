#include "RecordFlowUI/Quick/MeetingSetupModel.hpp"

#include "RecordFlowUI/ConversationSetup.hpp"
#include "RecordFlowUI/FlowTexts.hpp"

#include <algorithm>

namespace tolva::RecordFlowUI {

MeetingSetupModel::MeetingSetupModel(MeetingSetup setup, bool asksClinicalMaterial, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), asksPatients_(asksClinicalMaterial) {}

void MeetingSetupModel::setSetup(MeetingSetup setup) {
  if (setup == setup_) return;
  setup_ = std::move(setup);
  emit changed();
}

QString MeetingSetupModel::folderValue() const {
  return QString::fromStdString(folderRowValue(setup_.folder, setup_.defaultFolderName));
}

QStringList MeetingSetupModel::participantOptions() const {
  QStringList options;
  for (auto count : participantChoices) options.append(QString::fromStdString(participantsText(count)));
  return options;
}

int MeetingSetupModel::participantsIndex() const {
  const auto found = std::find(participantChoices.begin(), participantChoices.end(), setup_.participants);
  return found == participantChoices.end() ? -1 : static_cast<int>(found - participantChoices.begin());
}

void MeetingSetupModel::setParticipantsIndex(int index) {
  if (index < 0 || index >= static_cast<int>(participantChoices.size())) return;
  auto setup = setup_;
  setup.participants = participantChoices[static_cast<std::size_t>(index)];
  setSetup(std::move(setup));
}

QString MeetingSetupModel::languageValue() const {
  return QString::fromStdString(languageName(setup_.language.rawValue));
}

void MeetingSetupModel::setDiscussesPatients(bool discusses) {
  // Under general use the answer stays as the host set it.
  if (!asksPatients_) return;
  auto setup = setup_;
  setup.discussesPatients = discusses;
  setSetup(std::move(setup));
}

void MeetingSetupModel::start() {
  if (setup_.canStart()) emit started(setup_);
}

}  // namespace tolva::RecordFlowUI
