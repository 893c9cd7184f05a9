#pragma once
#ifndef Q_MOC_RUN
#include "TouchLibrary/FolderRows.hpp"
#endif
#include "LibraryHomeModel.hpp"

#include <QStringList>

#include <set>

namespace tolva::TouchLibrary {

// The touch screen of one folder: its recordings as rows with their tags,
// facts and marks, selection, renaming and deletion. Holds only the
// screen's own state; every change goes to the host through a signal. Main
// thread only.
class FolderModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with the folder's state")

  Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
  Q_PROPERTY(QString folderName READ folderName CONSTANT)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY changed)
  Q_PROPERTY(QString selectedText READ selectedText NOTIFY changed)
  Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
  Q_PROPERTY(bool isRenaming READ isRenaming NOTIFY changed)
  Q_PROPERTY(QString nameDraft READ nameDraft NOTIFY changed)
  Q_PROPERTY(bool isConfirmingDeletion READ isConfirmingDeletion NOTIFY changed)
  Q_PROPERTY(QVariantMap deletion READ deletion NOTIFY changed)
  Q_PROPERTY(bool offersDeleting READ offersDeleting CONSTANT)

 public:
  struct Offers {
    bool renaming = true;
    bool deleting = true;
  };

  FolderModel(RecordingControl::FolderScreenState state, RecordFlowUI::LibraryReach reach, Offers offers,
              RowMark rowMark = {}, QObject* parent = nullptr);

  QVariantMap texts() const;
  QString folderName() const { return QString::fromStdString(state_.folder.name); }
  QVariantList rows() const;
  bool isSelecting() const { return isSelecting_; }
  QString selectedText() const;
  int selectedCount() const { return static_cast<int>(selection_.size()); }
  bool isRenaming() const { return renaming_.has_value(); }
  QString nameDraft() const { return nameDraft_; }
  bool isConfirmingDeletion() const { return isConfirmingDeletion_; }
  QVariantMap deletion() const;
  bool offersDeleting() const { return offers_.deleting; }

  Q_INVOKABLE void start() { emit startRequested(); }
  Q_INVOKABLE void importRecording() { emit importRequested(); }
  // Opens the row, or in selection mode selects or deselects it.
  Q_INVOKABLE void tapRow(int index);
  Q_INVOKABLE void beginSelecting(int index = -1);
  Q_INVOKABLE void selectAllOrNone();
  Q_INVOKABLE void endSelection();
  Q_INVOKABLE void beginRenaming(int index = -1);  // -1: the one selected row
  Q_INVOKABLE void saveName(const QString& name);
  Q_INVOKABLE void cancelRenaming();
  Q_INVOKABLE void deleteRow(int index);
  Q_INVOKABLE void deleteSelected();
  Q_INVOKABLE void confirmDeletion();
  Q_INVOKABLE void cancelDeletion();

 signals:
  void changed();
  void startRequested();
  void importRequested();
  void sessionOpened(TolvaCore::Uuid id);
  void renamed(TolvaCore::Uuid id, QString name);
  void deleted(QStringList ids);

 private:
  const RecordingControl::FolderScreenState state_;
  const RecordFlowUI::LibraryReach reach_;
  const Offers offers_;
  const RowMark rowMark_;
  bool isSelecting_ = false;
  std::set<TolvaCore::Uuid> selection_;
  std::optional<SessionRow> renaming_;
  QString nameDraft_;
  std::vector<TolvaCore::Uuid> pendingDeletion_;
  bool isConfirmingDeletion_ = false;
};

}  // namespace tolva::TouchLibrary
