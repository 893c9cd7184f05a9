#include "KeysUI/QRCodeImage.hpp"
#include "KeysUI/VideoFrameCodes.hpp"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <cstring>

namespace tolva::KeysUI {
namespace {

const std::string code = "TOLVA-KEY1.eyJrIjoiMyIsImUiOjc4NzY1NDMyMX0.ünï";

// A camera-like frame holding `image`: packed 32-bit pixels, or a luminance
// plane followed by chroma as NV12 lays them out. Lines are padded, as
// camera frames often are, so a reader that ignores the stride fails.
QVideoFrame frameOf(const QImage& image, QVideoFrameFormat::PixelFormat format) {
  QVideoFrame frame(QVideoFrameFormat(image.size(), format));
  EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
  if (format == QVideoFrameFormat::Format_NV12) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y)
      std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), gray.constScanLine(y), gray.width());
    // Neutral chroma: grey.
    std::memset(frame.bits(1), 128, static_cast<size_t>(frame.mappedBytes(1)));
  } else {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
      std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), rgb.constScanLine(y), rgb.width() * 4);
  }
  frame.unmap();
  return frame;
}

TEST(VideoFrameCodes, ReadsTheCodeOfARenderedCardByteForByteInCameraFormats) {
  // 438 is not a multiple of the alignment frames pad their lines to.
  const QImage card = qrCodeCard(code, 438);
  for (auto format : {QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_BGRX8888}) {
    SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(format).toStdString());
    EXPECT_EQ(readCodes(frameOf(card, format)), std::vector<std::string>{code});
  }
}

TEST(VideoFrameCodes, AFrameWithoutACodeOrWithoutPixelsGivesNone) {
  QImage blank(320, 240, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_TRUE(readCodes(frameOf(blank, QVideoFrameFormat::Format_NV12)).empty());
  EXPECT_TRUE(readCodes(QVideoFrame()).empty());
}

}  // namespace
}  // namespace tolva::KeysUI
