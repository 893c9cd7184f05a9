#include "KeysUI/VideoFrameCodes.hpp"

#include "KeysUI/CodeReader.hpp"

#include <QImage>

#include <algorithm>

namespace tolva::KeysUI {

namespace {

// Formats whose first plane is 8-bit luminance, as cameras usually deliver.
bool startsWithLuminance(QVideoFrameFormat::PixelFormat format) {
  using F = QVideoFrameFormat;
  switch (format) {
    case F::Format_Y8:
    case F::Format_NV12:
    case F::Format_NV21:
    case F::Format_YUV420P:
    case F::Format_YUV422P:
    case F::Format_YV12:
    case F::Format_IMC1:
    case F::Format_IMC2:
    case F::Format_IMC3:
    case F::Format_IMC4:
      return true;
    default:
      return false;
  }
}

// Packed pixels that QImage reads as they are; no conversion of the frame.
std::vector<std::string> readPacked(QVideoFrame& frame, QImage::Format format) {
  if (!frame.map(QVideoFrame::ReadOnly)) return {};
  const QImage image(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), format);
  auto codes = readCodes(image);
  frame.unmap();
  return codes;
}

}  // namespace

std::vector<std::string> readCodes(QVideoFrame frame) {
  if (!frame.isValid()) return {};
  if (!startsWithLuminance(frame.pixelFormat())) {
    const auto packed = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    // Other formats need Qt's converter, which wants the GUI application.
    return packed != QImage::Format_Invalid ? readPacked(frame, packed) : readCodes(frame.toImage());
  }
  if (!frame.map(QVideoFrame::ReadOnly)) return {};
  const int width = frame.width();
  const int height = frame.height();
  const int stride = frame.bytesPerLine(0);
  std::vector<unsigned char> plane(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    std::copy_n(frame.bits(0) + static_cast<long>(y) * stride, width, plane.begin() + static_cast<long>(y) * width);
  frame.unmap();
  return readCodes(std::move(plane), width, height);
}

}  // namespace tolva::KeysUI
