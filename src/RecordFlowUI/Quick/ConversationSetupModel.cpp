#include "RecordFlowUI/Quick/ConversationSetupModel.hpp"

#include "RecordFlowUI/FlowTexts.hpp"

namespace tolva::RecordFlowUI {

ConversationSetupModel::ConversationSetupModel(ConversationSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), choice_(setup_.speakers) {}

void ConversationSetupModel::setSetup(ConversationSetup setup) {
  if (setup == setup_) return;
  setup_ = std::move(setup);
  emit changed();
}

int ConversationSetupModel::stepperValue() const {
  return static_cast<int>(SpeakerCountChoice::stepperValue(setup_.speakers));
}

QString ConversationSetupModel::folderValue() const {
  return QString::fromStdString(folderRowValue(setup_.folder, setup_.defaultFolderName));
}

QString ConversationSetupModel::languageValue() const {
  return QString::fromStdString(languageName(setup_.language.rawValue));
}

void ConversationSetupModel::setTitle(const QString& title) {
  auto setup = setup_;
  setup.title = title.toStdString();
  setSetup(std::move(setup));
}

void ConversationSetupModel::chooseDetect() {
  auto setup = setup_;
  setup.speakers = choice_.chooseDetect(setup_.speakers);
  setSetup(std::move(setup));
}

void ConversationSetupModel::chooseKnown() {
  auto setup = setup_;
  setup.speakers = choice_.chooseKnown();
  setSetup(std::move(setup));
}

void ConversationSetupModel::step(int value) {
  auto setup = setup_;
  setup.speakers = Modes::SpeakerCount::known(value);
  setSetup(std::move(setup));
}

void ConversationSetupModel::start() {
  if (setup_.canStart()) emit started(setup_);
}

}  // namespace tolva::RecordFlowUI
