#pragma once
#ifndef Q_MOC_RUN
#include "TouchCorrection/JoinChoice.hpp"
#include "TouchCorrection/SpeakersActions.hpp"
#include "TouchCorrection/SpeakersState.hpp"
#endif

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tolva::TouchCorrection {

// The speakers screen: the voices with their typed names, the joined voices
// with undo, the count of people to divide again into, the suggested join's
// confirmation and the join form. Every request leaves through the actions;
// the host shows the screen again with new voices through `show`. Names are
// committed before Done, dividing again, opening the join form and the
// suggested join's confirmation, and when a name field loses focus. Main
// thread only.
class SpeakersScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with voices, joined voices, a mode and actions")

  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString introduction READ introduction NOTIFY voicesChanged)
  Q_PROPERTY(QVariantList voices READ voices NOTIFY voicesChanged)
  Q_PROPERTY(QVariantList joined READ joined NOTIFY voicesChanged)
  Q_PROPERTY(int divideCount READ divideCount NOTIFY divideCountChanged)
  Q_PROPERTY(QString divideTitle READ divideTitle NOTIFY divideCountChanged)
  Q_PROPERTY(QString joinTitle READ joinTitle NOTIFY voicesChanged)
  Q_PROPERTY(QString privacyNote READ privacyNote CONSTANT)
  Q_PROPERTY(bool isConfirmingJoin READ isConfirmingJoin NOTIFY confirmationChanged)
  Q_PROPERTY(QString confirmationMessage READ confirmationMessage NOTIFY confirmationChanged)
  Q_PROPERTY(bool isChoosingJoin READ isChoosingJoin NOTIFY joinFormChanged)
  Q_PROPERTY(QVariantList formVoices READ formVoices NOTIFY joinFormChanged)
  Q_PROPERTY(QVariantList formTargets READ formTargets NOTIFY joinFormChanged)
  Q_PROPERTY(bool canJoinFromForm READ canJoinFromForm NOTIFY joinFormChanged)

 public:
  SpeakersScreenModel(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined,
                      TolvaCore::RecordingMode mode, SpeakersActions actions, QObject* parent = nullptr);

  // New voices from the host; typed names and the count stay.
  void show(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined);
  const SpeakersState& state() const { return state_; }
  const JoinChoice& joinChoice() const { return choice_; }

  QString title() const;
  QString introduction() const;
  QVariantList voices() const;
  QVariantList joined() const;
  int divideCount() const { return state_.divideCount(); }
  QString divideTitle() const;
  QString joinTitle() const;
  QString privacyNote() const;
  bool isConfirmingJoin() const { return suggestion_.has_value(); }
  QString confirmationMessage() const;
  bool isChoosingJoin() const { return isChoosingJoin_; }
  QVariantList formVoices() const;
  QVariantList formTargets() const;
  bool canJoinFromForm() const { return choice_.isReady(); }

  Q_INVOKABLE QString text(const QString& key) const;
  Q_INVOKABLE void type(int voice, const QString& name);
  // The field of `voice` took the keyboard focus, or lost it (commits it).
  Q_INVOKABLE void focus(int voice);
  Q_INVOKABLE void blur(int voice);
  Q_INVOKABLE void commitName(int voice);
  Q_INVOKABLE void playSample(int voice);
  Q_INVOKABLE void stepDivideCount(int count);
  Q_INVOKABLE void divideAgain();
  Q_INVOKABLE void undoJoin(int joined);
  Q_INVOKABLE void done();
  // The same-voice note's Join: asks for confirmation.
  Q_INVOKABLE void suggestJoin(int voice);
  Q_INVOKABLE void confirmJoin();
  Q_INVOKABLE void dismissConfirmation();
  // The join form.
  Q_INVOKABLE void openJoinForm();
  Q_INVOKABLE void chooseFormVoice(int voice);
  Q_INVOKABLE void chooseFormTarget(int target);
  Q_INVOKABLE void joinFromForm();
  Q_INVOKABLE void closeJoinForm();

 signals:
  void voicesChanged();
  void divideCountChanged();
  void confirmationChanged();
  void joinFormChanged();

 private:
  const SpeakerVoice* voiceAt(int index) const;
  void commit(const SpeakerVoice& voice);
  void commitAllNames();
  QVariantMap chip(const SpeakerVoice& voice, bool isSelected) const;

  SpeakersState state_;
  const SpeakersActions actions_;
  std::optional<TolvaCore::SpeakerID> focused_;
  std::optional<TolvaCore::SpeakerID> suggestion_;
  bool isChoosingJoin_ = false;
  JoinChoice choice_;
};

}  // namespace tolva::TouchCorrection
