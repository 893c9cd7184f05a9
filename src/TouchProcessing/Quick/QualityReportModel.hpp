#pragma once
#ifndef Q_MOC_RUN
#include "TouchProcessing/QualityReportRows.hpp"
#endif

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::TouchProcessing {

// The recording quality report of one recording: verdict, findings, the
// call's sides, each speaker, advice and the measured numbers behind a
// toggle. Only the toggle is its own; the rest is read from its inputs.
// Main thread only.
class QualityReportModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with a sound check and the recording's speakers")

  Q_PROPERTY(QVariantMap verdict READ verdict CONSTANT)
  Q_PROPERTY(QVariantList findings READ findings CONSTANT)
  Q_PROPERTY(QVariantList callRows READ callRows CONSTANT)
  Q_PROPERTY(QVariantList speakerRows READ speakerRows CONSTANT)
  Q_PROPERTY(QVariantMap advice READ advice CONSTANT)
  Q_PROPERTY(bool showsDetails READ showsDetails NOTIFY showsDetailsChanged)
  Q_PROPERTY(QVariantList measurements READ measurements CONSTANT)

 public:
  QualityReportModel(TolvaCore::TriageReport report, std::vector<ReviewUI::ReviewSpeaker> speakers,
                     TolvaCore::RecordingMode mode, std::optional<TranscriptFacts> facts,
                     std::optional<CallSides> callSides, bool showsDetails, std::function<void()> onOpenTranscript,
                     QObject* parent = nullptr);

  QVariantMap verdict() const;
  QVariantList findings() const;
  QVariantList callRows() const;
  QVariantList speakerRows() const;
  // Empty without advice; else heading and text.
  QVariantMap advice() const;
  bool showsDetails() const { return showsDetails_; }
  QVariantList measurements() const;

  Q_INVOKABLE QString text(const QString& key) const;
  Q_INVOKABLE void toggleDetails();
  // A tap on a silence or overlap row.
  Q_INVOKABLE void openTranscript();

 signals:
  void showsDetailsChanged();

 private:
  const TolvaCore::TriageReport report_;
  const std::vector<ReviewUI::ReviewSpeaker> speakers_;
  const TolvaCore::RecordingMode mode_;
  const std::optional<TranscriptFacts> facts_;
  const std::optional<CallSides> callSides_;
  const std::function<void()> onOpenTranscript_;
  bool showsDetails_;
};

}  // namespace tolva::TouchProcessing
