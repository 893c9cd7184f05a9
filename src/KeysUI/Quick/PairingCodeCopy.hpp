#pragma once
// "Copy the code as text": a pairing code (never the recovery key) goes to
// the clipboard when the user asks, as plain text and nothing else.
#include <QString>

namespace tolva::KeysUI {

void copyPairingCode(const QString& code);

}  // namespace tolva::KeysUI
