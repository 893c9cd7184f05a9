#include "QualityReportModel.hpp"

#include "ReviewUI/ReviewStrings.hpp"

namespace tolva::TouchProcessing {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString qt(const std::optional<std::string>& text) { return QString::fromStdString(text.value_or("")); }

QVariantMap levelRow(const LevelRowValue& row) {
  return {{"label", qt(row.label)},
          {"styleIndex", row.styleIndex ? QVariant(static_cast<int>(*row.styleIndex)) : QVariant()},
          {"share", qt(row.share)},
          {"loudness", qt(row.loudness)},
          {"tag", qt(row.tagText)},
          {"barFraction", row.barFraction},
          {"isCaution", row.isCaution}};
}

}  // namespace

QualityReportModel::QualityReportModel(TolvaCore::TriageReport report, std::vector<ReviewUI::ReviewSpeaker> speakers,
                                       TolvaCore::RecordingMode mode, std::optional<TranscriptFacts> facts,
                                       std::optional<CallSides> callSides, bool showsDetails,
                                       std::function<void()> onOpenTranscript, QObject* parent)
    : QObject(parent),
      report_(std::move(report)),
      speakers_(std::move(speakers)),
      mode_(mode),
      facts_(std::move(facts)),
      callSides_(std::move(callSides)),
      onOpenTranscript_(std::move(onOpenTranscript)),
      showsDetails_(showsDetails) {}

QVariantMap QualityReportModel::verdict() const {
  const auto card = QualityReportRows::verdictCard(report_);
  return {{"title", qt(card.title)}, {"corrections", qt(card.corrections)}, {"isCalm", card.isCalm}};
}

QVariantList QualityReportModel::findings() const {
  QVariantList rows;
  for (const auto& row : QualityReportRows::findingRows(report_, facts_))
    rows.append(QVariantMap{{"tone", static_cast<int>(row.tone)},
                            {"title", qt(row.title)},
                            {"detail", qt(row.detail)},
                            {"opensTranscript", row.isAboutTranscript && static_cast<bool>(onOpenTranscript_)}});
  return rows;
}

QVariantList QualityReportModel::callRows() const {
  if (!callSides_) return {};
  return {levelRow(QualityReportRows::trackRow(ReviewUI::localized("You"), callSides_->microphone)),
          levelRow(QualityReportRows::trackRow(ReviewUI::localized("The call"), callSides_->system))};
}

QVariantList QualityReportModel::speakerRows() const {
  QVariantList rows;
  for (const auto& level : report_.speakerLevels) rows.append(levelRow(QualityReportRows::speakerRow(level, speakers_)));
  return rows;
}

QVariantMap QualityReportModel::advice() const {
  const auto card = QualityReportRows::adviceCard(report_, mode_);
  if (!card) return {};
  return {{"heading", qt(card->heading)}, {"text", qt(card->text)}};
}

QVariantList QualityReportModel::measurements() const {
  QVariantList rows;
  for (const auto& row : QualityReportRows::measurementRows(report_.measurements))
    rows.append(QVariantMap{{"title", qt(row.title)}, {"value", qt(row.value)}});
  return rows;
}

QString QualityReportModel::text(const QString& key) const { return qt(ReviewUI::localized(key.toStdString())); }

void QualityReportModel::toggleDetails() {
  showsDetails_ = !showsDetails_;
  emit showsDetailsChanged();
}

void QualityReportModel::openTranscript() {
  if (onOpenTranscript_) onOpenTranscript_();
}

}  // namespace tolva::TouchProcessing
