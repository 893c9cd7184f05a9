#pragma once
#ifndef Q_MOC_RUN
#include "TouchLibrary/ImportForm.hpp"
#endif

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace tolva::TouchLibrary {

// The touch import screen of one file: where it goes, its date, its type
// and, for a conversation, how many speak. Confirming hands the form's
// request to the host; a form with a problem hands nothing. Main thread only.
class ImportModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with the picked file")

  Q_PROPERTY(QString fileName READ fileName CONSTANT)
  Q_PROPERTY(QString source READ source CONSTANT)
  Q_PROPERTY(QVariantList folders READ folders NOTIFY changed)
  Q_PROPERTY(QString folderName READ folderName NOTIFY changed)
  Q_PROPERTY(QString kind READ kind NOTIFY changed)
  Q_PROPERTY(QString ownModeTitle READ ownModeTitle NOTIFY changed)
  Q_PROPERTY(bool isConversation READ isConversation NOTIFY changed)
  Q_PROPERTY(int plainMode READ plainMode NOTIFY changed)
  Q_PROPERTY(int sessionType READ sessionType NOTIFY changed)
  Q_PROPERTY(int speakers READ speakers NOTIFY changed)
  Q_PROPERTY(bool discussesPatients READ discussesPatients NOTIFY changed)
  Q_PROPERTY(bool asksPatients READ asksPatients NOTIFY changed)
  Q_PROPERTY(QString problem READ problem NOTIFY changed)

 public:
  using Now = std::function<TolvaCore::Date()>;

  ImportModel(ImportedFile file, ImportForm form, std::vector<FolderRef> folders, bool asksClinicalMaterial, Now now,
              QObject* parent = nullptr);

  QString fileName() const { return QString::fromStdString(file_.fileName); }
  QString source() const;
  QVariantList folders() const;
  QString folderName() const;
  QString kind() const;
  // The chip beside "Conversation": the folder kind's own recording mode.
  QString ownModeTitle() const;
  bool isConversation() const { return form_.isConversation; }
  int plainMode() const { return static_cast<int>(form_.plainFolderMode()); }
  int sessionType() const { return static_cast<int>(form_.sessionType); }
  int speakers() const { return static_cast<int>(form_.speakers.knownCount().value_or(0)); }
  bool discussesPatients() const { return form_.discussesPatients; }
  bool asksPatients() const;
  QString problem() const;
  const ImportForm& form() const { return form_; }

  Q_INVOKABLE void chooseFolder(int index);
  Q_INVOKABLE void setConversation(bool conversation);
  // Meeting, lecture or conversation, as RecordingMode's values.
  Q_INVOKABLE void setPlainMode(int mode);
  Q_INVOKABLE void setSessionType(int type);
  Q_INVOKABLE void setSpeakers(int count);
  Q_INVOKABLE void setDiscussesPatients(bool discusses);
  Q_INVOKABLE void confirm();

 signals:
  void changed();
  void importRequested(tolva::AppModel::ImportRequest request);

 private:
  void update() { emit changed(); }

  const ImportedFile file_;
  ImportForm form_;
  const std::vector<FolderRef> folders_;
  const bool asksClinicalMaterial_;
  const Now now_;
};

}  // namespace tolva::TouchLibrary
