#pragma once
// The scanner's decoding path: QR codes read with zbar from a camera frame or
// an image file, handed back as the exact bytes they carry.
#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace tolva::KeysUI {

// Every QR code found in the image, in the order zbar reports them.
std::vector<std::string> readCodes(const QImage& image);
// The same from a packed 8-bit luminance plane of `width` by `height`.
std::vector<std::string> readCodes(std::vector<unsigned char> luminance, int width, int height);
// The codes of an image file; none when it cannot be read as an image.
std::vector<std::string> readCodesFromFile(const QString& path);

}  // namespace tolva::KeysUI
