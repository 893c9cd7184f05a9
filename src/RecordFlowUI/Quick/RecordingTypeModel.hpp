#pragma once
#ifndef Q_MOC_RUN
#include "Modes/FeaturePolicy.hpp"
#include "RecordFlowUI/RecordingTypeCards.hpp"
#endif

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tolva::RecordFlowUI {

// The "New recording" screen: one card per mode the policy offers, the
// language row and the import button; every choice goes to the host through
// a signal. Main thread only.
class RecordingTypeModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with its feature policy")

  Q_PROPERTY(QVariantList cards READ cards CONSTANT)
  Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
  Q_PROPERTY(QString languageTitle READ languageTitle CONSTANT)
  Q_PROPERTY(QString languageFootnote READ languageFootnote CONSTANT)
  Q_PROPERTY(QString importTitle READ importTitle CONSTANT)
  Q_PROPERTY(QString language READ language NOTIFY changed)
  Q_PROPERTY(bool isDisabled READ isDisabled NOTIFY changed)

 public:
  RecordingTypeModel(Modes::FeaturePolicy features, QString language, QObject* parent = nullptr);

  QVariantList cards() const;
  QString subtitle() const { return QString::fromStdString(texts_.subtitle); }
  QString languageTitle() const { return QString::fromStdString(texts_.languageTitle); }
  QString languageFootnote() const { return QString::fromStdString(texts_.languageFootnote.value_or("")); }
  QString importTitle() const { return QString::fromStdString(texts_.importTitle); }
  QString language() const { return language_; }
  void setLanguage(QString language);
  bool isDisabled() const { return isDisabled_; }
  void setDisabled(bool disabled);

  // The card at `index`; nothing while disabled.
  Q_INVOKABLE void choose(int index);
  Q_INVOKABLE void chooseLanguage() { emit languageRequested(); }
  Q_INVOKABLE void importRecording() { emit importRequested(); }

 signals:
  void changed();
  void chosen(tolva::TolvaCore::RecordingMode mode);
  void languageRequested();
  void importRequested();

 private:
  const std::vector<TypeCard> cards_;
  const TypePickerTexts texts_;
  QString language_;
  bool isDisabled_ = false;
};

}  // namespace tolva::RecordFlowUI
