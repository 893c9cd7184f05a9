#include "KeysUI/RecoveryKeyPrint.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QTextDocument>

namespace tolva::KeysUI {

void printRecoveryKey(QPrinter& printer, const QString& key) {
  QTextDocument document;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(15);
  document.setDefaultFont(font);
  document.setPlainText(QCoreApplication::translate("KeysUI", "Tolva recovery key") + "\n\n" + key);
  document.print(&printer);
}

void printRecoveryKeyWithDialog(const QString& key) {
  // The print dialog is a widget; a Qt Quick-only run has no printer to offer.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QPrinter printer;
  QPrintDialog dialog(&printer);
  if (dialog.exec() == QDialog::Accepted) printRecoveryKey(printer, key);
}

}  // namespace tolva::KeysUI
