#pragma once
#ifndef Q_MOC_RUN
#include "Modes/NewFolderDraft.hpp"
#endif

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::LibraryWindow {

// The new-folder sheet's draft and words. It creates nothing: Create hands
// the draft to `onCreate`, Cancel runs `onCancel`; the caller closes the
// sheet. Changing the kind keeps the name, the own code and the session
// type. Main thread only.
class NewFolderForm final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the library window.")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(bool showsKindPicker READ showsKindPicker CONSTANT)
  Q_PROPERTY(QStringList kindTitles READ kindTitles CONSTANT)
  Q_PROPERTY(int kindIndex READ kindIndex WRITE setKindIndex NOTIFY draftChanged)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
  Q_PROPERTY(QString nameHint READ nameHint NOTIFY draftChanged)
  Q_PROPERTY(bool isPatient READ isPatient NOTIFY draftChanged)
  // The initials field: the own code once typed, else the suggestion.
  Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY draftChanged)
  Q_PROPERTY(QString suggestedCode READ suggestedCode NOTIFY draftChanged)
  Q_PROPERTY(QStringList sessionTypeTitles READ sessionTypeTitles CONSTANT)
  Q_PROPERTY(int sessionTypeIndex READ sessionTypeIndex WRITE setSessionTypeIndex NOTIFY draftChanged)
  Q_PROPERTY(bool canCreate READ canCreate NOTIFY draftChanged)

 public:
  using Create = std::function<void(const Modes::NewFolderDraft&)>;

  NewFolderForm(std::vector<TolvaCore::FolderKind> kinds, std::function<void()> onCancel, Create onCreate,
                QObject* parent = nullptr);

  const Modes::NewFolderDraft& draft() const { return draft_; }

  QString title() const;
  bool showsKindPicker() const { return draft_.kinds.size() >= 2; }
  QStringList kindTitles() const;
  int kindIndex() const;
  void setKindIndex(int index);
  QString name() const { return QString::fromStdString(draft_.name); }
  void setName(const QString& name);
  QString nameHint() const;
  bool isPatient() const { return draft_.kind == TolvaCore::FolderKind::patient; }
  QString codeText() const { return QString::fromStdString(draft_.codeText()); }
  void setCodeText(const QString& text);
  QString suggestedCode() const { return QString::fromStdString(draft_.suggestedCode()); }
  QStringList sessionTypeTitles() const;
  int sessionTypeIndex() const { return static_cast<int>(draft_.sessionType); }
  void setSessionTypeIndex(int index);
  bool canCreate() const { return draft_.canCreate(); }

  Q_INVOKABLE void cancel();
  // Hands the draft on only while it can be created.
  Q_INVOKABLE void create();

 signals:
  void draftChanged();

 private:
  Modes::NewFolderDraft draft_;
  std::function<void()> onCancel_;
  Create onCreate_;
};

}  // namespace tolva::LibraryWindow
