#include "KeysUI/Quick/RecoveryKeyScreenModel.hpp"
#include "KeysUI/RecoveryKeyPrint.hpp"
#include "KeysUI/Screens/KeysScreens.hpp"
#include "ScreenTest/Screen.hpp"

#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolva;
using KeysUI::RecoveryKeyScreenModel;
using ScreenTest::Screen;

namespace {

const QString key = "K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U";

bool shown(Screen& screen, const QString& name) { return screen.has(name) && screen.item(name).isVisible(); }

// Puts a model of the test's own on the loaded screen.
RecoveryKeyScreenModel& use(Screen& screen, RecoveryKeyScreenModel* model) {
  model->setParent(&screen.host().root());
  screen.host().root().setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
  screen.wait(50);
  return *model;
}

// The text pdftotext reads from the file.
QString pdfText(const QString& path) {
  QProcess reader;
  reader.start("pdftotext", {"-layout", path, "-"});
  if (!reader.waitForFinished(20000)) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST(RecoveryKeyScreen, AfterTurningOnStartsOnlyOnceTheKeyIsMarkedSaved) {
  Screen screen("keys.recoveryKey.afterTurningOn");
  auto& model = use(screen, new RecoveryKeyScreenModel(key, RecoveryKeyScreenModel::Purpose::afterTurningOn, {}));
  QSignalSpy started(&model, &RecoveryKeyScreenModel::started);
  QSignalSpy skipped(&model, &RecoveryKeyScreenModel::skipped);
  QSignalSpy back(&model, &RecoveryKeyScreenModel::back);

  EXPECT_EQ(screen.text("recoveryKeyRows"), "K7PQ-M2XD-9RTH-4WNB\nC8FJ-V3LS-Y6GE-ZA5U");
  EXPECT_TRUE(shown(screen, "recoveryKeyBack"));
  EXPECT_FALSE(shown(screen, "recoveryKeyDone"));
  EXPECT_FALSE(shown(screen, "recoveryKeyPrint"));  // no actions given
  EXPECT_FALSE(shown(screen, "recoveryKeySaveToPasswords"));

  EXPECT_FALSE(screen.property("recoveryKeyStart", "enabled").toBool());
  screen.click("recoveryKeyStart");
  EXPECT_EQ(started.count(), 0);
  screen.click("recoveryKeySaved");
  EXPECT_TRUE(model.hasSaved());
  EXPECT_TRUE(screen.property("recoveryKeyStart", "enabled").toBool());
  screen.click("recoveryKeyStart");
  EXPECT_EQ(started.count(), 1);
  screen.click("recoveryKeySaved");  // unticked again
  EXPECT_FALSE(screen.property("recoveryKeyStart", "enabled").toBool());
  screen.click("recoveryKeySkip");
  screen.click("recoveryKeyBack");
  EXPECT_EQ(skipped.count(), 1);
  EXPECT_EQ(back.count(), 1);
}

TEST(RecoveryKeyScreen, ActionsReceiveTheWholeKeyTextAndAnOddKeyKeepsOneRow) {
  Screen screen("keys.recoveryKey.reminder");
  QStringList saved;
  QStringList printed;
  auto& model = use(screen, new RecoveryKeyScreenModel("AAAA--BBBB", RecoveryKeyScreenModel::Purpose::reminder,
                                                       {[&](const QString& k) { saved << k; },
                                                        [&](const QString& k) { printed << k; }}));
  QSignalSpy done(&model, &RecoveryKeyScreenModel::done);
  EXPECT_EQ(screen.text("recoveryKeyRows"), "AAAA--BBBB");
  EXPECT_FALSE(shown(screen, "recoveryKeyBack"));
  EXPECT_FALSE(shown(screen, "recoveryKeySaved"));
  screen.click("recoveryKeySaveToPasswords");
  screen.click("recoveryKeyPrint");
  screen.click("recoveryKeyDone");
  EXPECT_EQ(saved, QStringList{"AAAA--BBBB"});
  EXPECT_EQ(printed, QStringList{"AAAA--BBBB"});
  EXPECT_EQ(done.count(), 1);
}

TEST(RecoveryKeyScreen, PrintPutsTheHeadingAndKeyIntoTheChosenPdf) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("key.pdf");
  Screen screen("keys.recoveryKey.reminder");
  use(screen, new RecoveryKeyScreenModel(key, RecoveryKeyScreenModel::Purpose::reminder,
                                         {{}, [&](const QString& text) {
                                            QPrinter printer(QPrinter::HighResolution);
                                            printer.setOutputFormat(QPrinter::PdfFormat);
                                            printer.setOutputFileName(pdf);
                                            KeysUI::printRecoveryKey(printer, text);
                                          }}));
  screen.click("recoveryKeyPrint");
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains("Tolva recovery key")) << text.toStdString();
  EXPECT_TRUE(text.contains(key)) << text.toStdString();
  EXPECT_LT(text.indexOf("Tolva recovery key"), text.indexOf(key));
}

TEST(RecoveryKeyScreen, GallerySamplesDraw) {
  for (const auto& entry : KeysUI::keysScreens()) {
    SCOPED_TRACE(entry.name.toStdString());
    EXPECT_FALSE(ScreenTest::isBlank(Screen(entry.name).render()));
  }
}

}  // namespace
