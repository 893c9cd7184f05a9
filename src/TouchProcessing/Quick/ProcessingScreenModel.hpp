#pragma once
#ifndef Q_MOC_RUN
#include "ReviewUI/ProcessingProgress.hpp"
#include "TolvaCore/Calendar.hpp"
#endif

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::TouchProcessing {

// The processing screen of one recording's job: the heading, the percentage
// and time left, the five steps, the one note and the way to the quality
// report, all read afresh from the job source whenever it signals a change.
// It starts and stops nothing: its three actions are the host's. Main thread
// only.
class ProcessingScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with a job source and actions")

  Q_PROPERTY(QString topLine READ topLine CONSTANT)
  Q_PROPERTY(QString heading READ heading NOTIFY jobChanged)
  Q_PROPERTY(bool isFinished READ isFinished NOTIFY jobChanged)
  Q_PROPERTY(double fraction READ fraction NOTIFY jobChanged)
  Q_PROPERTY(QString percentText READ percentText NOTIFY jobChanged)
  Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY jobChanged)
  Q_PROPERTY(bool isPaused READ isPaused NOTIFY jobChanged)
  Q_PROPERTY(QVariantList steps READ steps NOTIFY jobChanged)
  Q_PROPERTY(QVariantMap note READ note NOTIFY jobChanged)
  Q_PROPERTY(bool hasQualityReport READ hasQualityReport NOTIFY jobChanged)
  Q_PROPERTY(QString correctionsText READ correctionsText NOTIFY jobChanged)

 public:
  struct Actions {
    std::function<void()> onShowQuality;
    std::function<void()> onCancel;
    std::function<void()> onOpenTranscript;
  };

  // Follows every "…Changed" signal of `jobObject`, the QObject that is `job`.
  ProcessingScreenModel(const ReviewUI::ProcessingJobSource& job, QObject* jobObject, std::string folderName,
                        TolvaCore::Date date, double durationSeconds, Actions actions,
                        TolvaCore::Calendar calendar = TolvaCore::Calendar::current(), QObject* parent = nullptr);

  QString topLine() const { return topLine_; }
  QString heading() const;
  bool isFinished() const { return job_.isFinished(); }
  double fraction() const;
  QString percentText() const;
  QString timeLeft() const;
  bool isPaused() const { return job_.pause().has_value(); }
  QVariantList steps() const;
  // Empty once finished; else tone (0 calm, 1 caution), systemImage, title, detail.
  QVariantMap note() const;
  bool hasQualityReport() const { return job_.triageReport().has_value(); }
  QString correctionsText() const;

  Q_INVOKABLE QString text(const QString& key) const;
  Q_INVOKABLE void showQuality();
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void openTranscript();

 signals:
  void jobChanged();

 private:
  const ReviewUI::ProcessingJobSource& job_;
  const QString topLine_;
  const Actions actions_;
};

}  // namespace tolva::TouchProcessing
