#pragma once
// Pairing codes drawn as QR codes: the text's UTF-8 bytes at correction
// level "M", on a white card with a margin of 12/220 of its side.
#include <QImage>

#include <string>

namespace tolva::KeysUI {

// One pixel per module, black on white, without a quiet zone; a null image
// when the encoder makes nothing of the text.
QImage qrCodeModules(const std::string& text);

// The white card of `side` pixels with the code stretched over all but its
// margin, modules kept hard-edged; a blank card when there is no code.
QImage qrCodeCard(const std::string& text, int side);

}  // namespace tolva::KeysUI
