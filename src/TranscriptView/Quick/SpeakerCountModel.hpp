#pragma once
#ifndef Q_MOC_RUN
#include "TranscriptView/TranscriptionControl.hpp"
#include "ReviewUI/ReviewTranscript.hpp"
#endif

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tolva::TranscriptView {

// The sheet that asks for another number of speakers of one recording and
// has its speakers divided again. Main thread only.
class SpeakerCountModel final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made with a session")
  Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
  Q_PROPERTY(int minimum READ minimum CONSTANT)
  Q_PROPERTY(int maximum READ maximum CONSTANT)

 public:
  // Opens with the number of the transcript's speakers (see
  // ReviewDetailRules::initialSpeakerCount).
  SpeakerCountModel(TolvaCore::Uuid sessionID, const std::optional<ReviewUI::ReviewTranscript>& transcript,
                    TranscriptionControl& control, QObject* parent = nullptr);

  int count() const { return count_; }
  void setCount(int count);
  int minimum() const { return 1; }
  int maximum() const { return 10; }

  Q_INVOKABLE void divideAgain();
  Q_INVOKABLE void cancel() { emit closed(); }

 signals:
  void countChanged();
  void closed();

 private:
  const TolvaCore::Uuid sessionID_;
  TranscriptionControl& control_;
  int count_;
};

}  // namespace tolva::TranscriptView
