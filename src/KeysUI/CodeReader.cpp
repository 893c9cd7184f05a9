#include "KeysUI/CodeReader.hpp"

#include <zbar.h>

#include <memory>

namespace tolva::KeysUI {

std::vector<std::string> readCodes(const QImage& image) {
  if (image.isNull()) return {};
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  // zbar wants the luminance plane packed, without line padding.
  std::vector<unsigned char> plane(static_cast<size_t>(gray.width()) * gray.height());
  for (int y = 0; y < gray.height(); ++y)
    std::copy_n(gray.constScanLine(y), gray.width(), plane.begin() + static_cast<long>(y) * gray.width());
  return readCodes(std::move(plane), gray.width(), gray.height());
}

std::vector<std::string> readCodes(std::vector<unsigned char> luminance, int width, int height) {
  using namespace zbar;  // zbar.h wraps its C interface in a namespace for C++
  if (width <= 0 || height <= 0 || luminance.size() < static_cast<size_t>(width) * height) return {};
  std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> scanner(
      zbar_image_scanner_create(), &zbar_image_scanner_destroy);
  zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  // The bytes as encoded, with no guess at a character set.
  zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);

  std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> frame(zbar_image_create(), &zbar_image_destroy);
  zbar_image_set_format(frame.get(), zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(frame.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
  zbar_image_set_data(frame.get(), luminance.data(), static_cast<unsigned long>(width) * height, nullptr);

  std::vector<std::string> codes;
  if (zbar_scan_image(scanner.get(), frame.get()) <= 0) return codes;
  for (auto* symbol = zbar_image_first_symbol(frame.get()); symbol; symbol = zbar_symbol_next(symbol))
    codes.emplace_back(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
  return codes;
}

std::vector<std::string> readCodesFromFile(const QString& path) {
  QImage image;
  if (!image.load(path)) return {};
  return readCodes(image);
}

}  // namespace tolva::KeysUI
