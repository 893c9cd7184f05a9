#include "RecordFlowUI/Quick/RecordingTypeModel.hpp"

#include "RecordFlowUI/FlowTexts.hpp"

#include <QVariantMap>

namespace tolva::RecordFlowUI {

RecordingTypeModel::RecordingTypeModel(Modes::FeaturePolicy features, QString language, QObject* parent)
    : QObject(parent),
      cards_(typeCards(features)),
      texts_(typePickerTexts(features.usesTherapyWording)),
      language_(std::move(language)) {}

QVariantList RecordingTypeModel::cards() const {
  QVariantList list;
  for (const auto& card : cards_) {
    list.append(QVariantMap{{"name", QString::fromStdString(std::string(TolvaCore::rawValue(card.mode)))},
                            {"systemImage", QString::fromStdString(card.systemImage)},
                            {"isPersonal", card.isPersonal},
                            {"title", QString::fromStdString(card.title)},
                            {"detail", QString::fromStdString(card.detail)},
                            {"facts", QString::fromStdString(card.facts.value_or(""))}});
  }
  return list;
}

void RecordingTypeModel::setLanguage(QString language) {
  if (language == language_) return;
  language_ = std::move(language);
  emit changed();
}

void RecordingTypeModel::setDisabled(bool disabled) {
  if (disabled == isDisabled_) return;
  isDisabled_ = disabled;
  emit changed();
}

void RecordingTypeModel::choose(int index) {
  if (isDisabled_ || index < 0 || index >= static_cast<int>(cards_.size())) return;
  emit chosen(cards_[static_cast<std::size_t>(index)].mode);
}

}  // namespace tolva::RecordFlowUI
