#include "ProcessingScreenModel.hpp"

#include "ReviewUI/QualityFindings.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TouchProcessing/ProcessingScreenTexts.hpp"

#include <QMetaMethod>

namespace tolva::TouchProcessing {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ProcessingScreenModel::ProcessingScreenModel(const ReviewUI::ProcessingJobSource& job, QObject* jobObject,
                                             std::string folderName, TolvaCore::Date date, double durationSeconds,
                                             Actions actions, TolvaCore::Calendar calendar, QObject* parent)
    : QObject(parent),
      job_(job),
      topLine_(qt(ProcessingScreenTexts::topLine(folderName, date, durationSeconds, calendar))),
      actions_(std::move(actions)) {
  if (!jobObject) return;
  const auto* meta = jobObject->metaObject();
  const auto changed = metaObject()->method(metaObject()->indexOfSignal("jobChanged()"));
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const auto method = meta->method(i);
    if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
      connect(jobObject, method, this, changed);
  }
}

QString ProcessingScreenModel::heading() const { return qt(ProcessingScreenTexts::heading(job_.isFinished())); }
double ProcessingScreenModel::fraction() const { return ProcessingScreenTexts::displayedFraction(job_); }
QString ProcessingScreenModel::percentText() const { return qt(ProcessingScreenTexts::percentText(fraction())); }
QString ProcessingScreenModel::timeLeft() const { return qt(ProcessingScreenTexts::timeLeft(job_)); }

QVariantList ProcessingScreenModel::steps() const {
  QVariantList rows;
  for (const auto& row : ProcessingScreenTexts::stepRows(job_))
    rows.append(QVariantMap{{"title", qt(ReviewUI::title(row.step))},
                            {"state", static_cast<int>(row.state)},
                            {"stateValue", qt(ProcessingScreenTexts::stateValue(row.state))},
                            {"detail", qt(row.detail.value_or(""))}});
  return rows;
}

QVariantMap ProcessingScreenModel::note() const {
  const auto note = ProcessingScreenTexts::note(job_);
  if (!note) return {};
  return {{"tone", static_cast<int>(note->tone)},
          {"systemImage", qt(note->systemImage.value_or(""))},
          {"title", qt(note->title)},
          {"detail", qt(note->detail)}};
}

QString ProcessingScreenModel::correctionsText() const {
  const auto report = job_.triageReport();
  return report ? qt(ProcessingScreenTexts::correctionsText(ReviewUI::QualityFindings::correctedCount(*report))) : QString();
}

QString ProcessingScreenModel::text(const QString& key) const { return qt(ReviewUI::localized(key.toStdString())); }

void ProcessingScreenModel::showQuality() {
  if (hasQualityReport() && actions_.onShowQuality) actions_.onShowQuality();
}

void ProcessingScreenModel::cancel() {
  if (!isFinished() && actions_.onCancel) actions_.onCancel();
}

void ProcessingScreenModel::openTranscript() {
  if (isFinished() && actions_.onOpenTranscript) actions_.onOpenTranscript();
}

}  // namespace tolva::TouchProcessing
