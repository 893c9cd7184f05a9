#include "KeysUI/QRCodeImage.hpp"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace tolva::KeysUI {

QImage qrCodeModules(const std::string& text) {
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                        QR_ECLEVEL_M),
      &QRcode_free);
  if (!code) return {};
  const int width = code->width;
  QImage image(width, width, QImage::Format_Grayscale8);
  for (int y = 0; y < width; ++y) {
    auto* line = image.scanLine(y);
    // The lowest bit of each byte tells a dark module.
    for (int x = 0; x < width; ++x) line[x] = (code->data[y * width + x] & 1) ? 0 : 255;
  }
  return image;
}

QImage qrCodeCard(const std::string& text, int side) {
  QImage card(side, side, QImage::Format_RGB32);
  card.fill(Qt::white);
  const QImage modules = qrCodeModules(text);
  if (modules.isNull()) return card;
  const double margin = side * 12.0 / 220.0;
  QPainter painter(&card);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRectF(margin, margin, side - 2 * margin, side - 2 * margin), modules);
  return card;
}

}  // namespace tolva::KeysUI
