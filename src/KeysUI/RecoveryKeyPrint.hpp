#pragma once
// The printed recovery key: "Tolva recovery key", a blank line and the key in
// a monospaced font. The key goes only to the printer the user chose.
#include <QPrinter>
#include <QString>

namespace tolva::KeysUI {

void printRecoveryKey(QPrinter& printer, const QString& key);

// Asks the user for a printer with the system print dialog and prints there;
// nothing when the dialog is cancelled or no widgets application runs.
void printRecoveryKeyWithDialog(const QString& key);

}  // namespace tolva::KeysUI
