#include "KeysUI/Quick/PairingCodeCopy.hpp"

#include <QClipboard>
#include <QGuiApplication>

namespace tolva::KeysUI {

void copyPairingCode(const QString& code) {
  auto* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(code);
}

}  // namespace tolva::KeysUI
