#include "KeysUI/CodeReader.hpp"
#include "KeysUI/QRCodeImage.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolva::KeysUI {
namespace {

// Codes as the pairing makes them, and bytes a text path could bend.
const std::vector<std::string> codes = {
    "TOLVA-ASK1.eyJyIjoiQkY0Mzk4QTAtOTkyRi00NkY0LTg3RUItNUY3OTc2NjZCNDMxIiwicCI6IjR4cmZ3In0",
    std::string("TOLVA-KEY1.") + std::string(300, 'x') + "_-0123456789",
    "ünïcødé ⓠ key text",
};

TEST(QRCode, CardDecodesBackByteForByte) {
  for (const auto& code : codes) {
    const QImage card = qrCodeCard(code, 440);
    ASSERT_EQ(card.size(), QSize(440, 440));
    EXPECT_EQ(readCodes(card), std::vector<std::string>{code});
  }
}

TEST(QRCode, ReadsACodeFromAnImageFileAndNothingFromOthers) {
  QTemporaryDir dir;
  const QString png = dir.filePath("code.png");
  ASSERT_TRUE(qrCodeCard(codes[0], 300).save(png));
  EXPECT_EQ(readCodesFromFile(png), std::vector<std::string>{codes[0]});

  QImage blank(200, 200, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_TRUE(readCodes(blank).empty());
  EXPECT_TRUE(readCodesFromFile(dir.filePath("missing.png")).empty());
}

TEST(QRCode, CardIsWhiteAroundTheCodeAndBlankWithoutOne) {
  const QImage card = qrCodeCard(codes[0], 220);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(card.pixel(i, 110), QColor(Qt::white).rgb());
    EXPECT_EQ(card.pixel(219 - i, 110), QColor(Qt::white).rgb());
  }
  // Too long for any QR symbol: the card stays blank.
  const QImage blank = qrCodeCard(std::string(8000, 'a'), 220);
  EXPECT_TRUE(qrCodeModules(std::string(8000, 'a')).isNull());
  EXPECT_EQ(blank.pixel(110, 110), QColor(Qt::white).rgb());
}

}  // namespace
}  // namespace tolva::KeysUI
