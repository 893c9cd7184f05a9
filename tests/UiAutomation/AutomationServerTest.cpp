#include "UiAutomation/AutomationServer.hpp"

#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "Tolva/OtherUser.hpp"
#include "UiAutomation/AutomationError.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <fstream>

using namespace tolva::UiAutomation;
namespace fs = std::filesystem;

namespace {

// A small window with the kinds of items the application has: buttons, a
// text field, a popup, a keyboard shortcut, an item scrolled out of the
// window and a name given twice, to a hidden and a shown item.
constexpr const char* scene = R"(
import QtQuick
import QtQuick.Controls.Basic
Window {
  width: 400; height: 300; visible: true; title: "Scene"
  Item { id: counts; objectName: "counts"; property int presses: 0; property int shortcuts: 0 }
  Column {
    Button { objectName: "go"; text: "Go"; onClicked: counts.presses++ }
    TextField { id: field; objectName: "field"; width: 200 }
    Text { objectName: "echo"; text: field.text }
    Button { objectName: "open"; text: "Open"; onClicked: popup.open() }
    Item { objectName: "twin"; visible: false; property string which: "hidden" }
    Item { objectName: "twin"; property string which: "shown" }
  }
  Button { objectName: "below"; y: 900; text: "Far"; onClicked: counts.presses += 10 }
  Popup {
    id: popup; objectName: "popup"; x: 200; y: 150
    Button { objectName: "inPopup"; text: "Close"; onClicked: popup.close() }
  }
  Shortcut { sequence: "Ctrl+K"; onActivated: counts.shortcuts++ }
}
)";

// A test program's end of the socket, on the same thread as the server, so
// it runs the event loop while it waits for an answer.
class Client {
 public:
  explicit Client(const fs::path& socket) {
    socket_.connectToServer(QString::fromStdString(socket.string()));
    socket_.waitForConnected(5000);
  }

  QJsonObject ask(const QJsonObject& request) {
    socket_.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    if (!processEventsUntil([&] { return socket_.canReadLine(); })) return {{"ok", false}, {"error", "no answer"}};
    return QJsonDocument::fromJson(socket_.readLine()).object();
  }

  // Asks again until the property holds `expected`; whether it did.
  bool waitFor(const QString& objectName, const QString& property, const QJsonValue& expected) {
    return processEventsUntil([&] {
      return ask({{"command", "property"}, {"objectName", objectName}, {"name", property}}).value("value") ==
             expected;
    });
  }

  QLocalSocket& socket() { return socket_; }

 private:
  QLocalSocket socket_;
};

class AutomationServerTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(folder.path(), fs::perms::owner_all);
    server = std::make_unique<AutomationServer>(socket);
    QQmlComponent component(&engine);
    component.setData(scene, QUrl());
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    window->requestActivate();
    ASSERT_TRUE(processEventsUntil([&] { return window->isActive() && window->isExposed(); }));
  }

  TempFolder folder;
  fs::path socket = folder.path() / "ui.sock";
  std::unique_ptr<AutomationServer> server;
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(AutomationServerTest, ClicksTypesAndPressesKeysAsAUserWouldAndReadsTheResultsBack) {
  Client client(socket);
  const auto windows = client.ask({{"command", "windows"}});
  ASSERT_TRUE(windows["ok"].toBool()) << windows["error"].toString().toStdString();
  EXPECT_EQ(windows["windows"][0]["title"], "Scene");

  const auto go = client.ask({{"command", "find"}, {"objectName", "go"}});
  EXPECT_EQ(go["found"], true);
  EXPECT_EQ(go["window"], 0);
  EXPECT_EQ(go["visible"], true);
  EXPECT_EQ(client.ask({{"command", "find"}, {"objectName", "nowhere"}})["found"], false);

  EXPECT_EQ(client.ask({{"command", "click"}, {"objectName", "go"}})["by"], "mouse");
  EXPECT_TRUE(client.waitFor("counts", "presses", 1));
  // Out of the window, a button is clicked through its signal.
  EXPECT_EQ(client.ask({{"command", "click"}, {"objectName", "below"}})["by"], "signal");
  EXPECT_TRUE(client.waitFor("counts", "presses", 11));

  EXPECT_TRUE(client.ask({{"command", "type"}, {"objectName", "field"}, {"text", "Ada B."}})["ok"].toBool());
  EXPECT_TRUE(client.waitFor("echo", "text", "Ada B."));
  EXPECT_TRUE(client.ask({{"command", "key"}, {"key", "Backspace"}, {"objectName", "field"}})["ok"].toBool());
  EXPECT_TRUE(client.waitFor("echo", "text", "Ada B"));
  // A shortcut is reached as the window system reaches it.
  EXPECT_TRUE(client.ask({{"command", "key"}, {"key", "Ctrl+K"}})["ok"].toBool());
  EXPECT_TRUE(client.waitFor("counts", "shortcuts", 1));

  // Of two items of one name, the shown one.
  EXPECT_EQ(client.ask({{"command", "property"}, {"objectName", "twin"}, {"name", "which"}})["value"], "shown");

  // A popup's content is shown once it is open, and clicked in place.
  EXPECT_EQ(client.ask({{"command", "find"}, {"objectName", "inPopup"}})["visible"], false);
  client.ask({{"command", "click"}, {"objectName", "open"}});
  EXPECT_TRUE(client.waitFor("popup", "opened", true));
  EXPECT_EQ(client.ask({{"command", "find"}, {"objectName", "inPopup"}})["visible"], true);
  EXPECT_EQ(client.ask({{"command", "click"}, {"objectName", "inPopup"}})["by"], "mouse");
  EXPECT_TRUE(client.waitFor("popup", "visible", false));
}

// The window system activates a window only some time after it is asked;
// keyboard input waits for that rather than going to no item.
TEST_F(AutomationServerTest, KeyboardInputBringsItsWindowToTheFrontFirst) {
  QQuickWindow front;
  front.setTitle("Front");
  front.show();
  front.requestActivate();
  ASSERT_TRUE(processEventsUntil([&] { return front.isActive(); }));
  ASSERT_FALSE(window->isActive());

  Client client(socket);
  ASSERT_TRUE(client.ask({{"command", "type"}, {"objectName", "field"}, {"text", "typed"}})["ok"].toBool());
  EXPECT_TRUE(client.waitFor("echo", "text", "typed"));
  front.requestActivate();
  ASSERT_TRUE(processEventsUntil([&] { return front.isActive(); }));
  ASSERT_TRUE(client.ask({{"command", "key"}, {"key", "Ctrl+K"}, {"objectName", "go"}})["ok"].toBool());
  EXPECT_TRUE(client.waitFor("counts", "shortcuts", 1));

  // Without an item, the key goes to the window that has the keyboard.
  front.requestActivate();
  ASSERT_TRUE(processEventsUntil([&] { return front.isActive(); }));
  ASSERT_TRUE(client.ask({{"command", "key"}, {"key", "Ctrl+K"}})["ok"].toBool());
  processEventsFor(300);
  EXPECT_EQ(client.ask({{"command", "property"}, {"objectName", "counts"}, {"name", "shortcuts"}})["value"], 1);
}

// Qt Quick's own save dialog, as the application shows it where the desktop
// offers none: its location field has no name, so the path is typed into
// whatever has the keyboard once the field's shortcut has opened it.
TEST_F(AutomationServerTest, TypesIntoTheFocusedItemToChooseAFileInTheSaveDialog) {
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
Window {
  width: 800; height: 600; visible: true; title: "Saving"
  Item {
    anchors.fill: parent
    Item { id: saved; objectName: "saved"; property string file }
    Button { objectName: "save"; text: "Save"; onClicked: dialog.open() }
    FileDialog {
      id: dialog; objectName: "save-dialog"; fileMode: FileDialog.SaveFile
      onAccepted: saved.file = selectedFile
    }
  }
}
)",
                    QUrl());
  std::unique_ptr<QQuickWindow> saving(qobject_cast<QQuickWindow*>(component.create()));
  ASSERT_TRUE(saving) << component.errorString().toStdString();
  saving->requestActivate();
  ASSERT_TRUE(processEventsUntil([&] { return saving->isActive() && saving->isExposed(); }));

  Client client(socket);
  ASSERT_TRUE(client.ask({{"command", "click"}, {"objectName", "save"}})["ok"].toBool());
  ASSERT_TRUE(client.waitFor("save-dialog", "visible", true));
  const auto file = folder.path() / "chosen name.txt";
  for (const auto& request :
       {QJsonObject{{"command", "key"}, {"key", "Ctrl+L"}},
        QJsonObject{{"command", "type"}, {"text", QString::fromStdString(file.string())}},
        QJsonObject{{"command", "key"}, {"key", "Return"}}}) {
    const auto answer = client.ask(request);
    ASSERT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
  }
  EXPECT_TRUE(client.waitFor("saved", "file", QUrl::fromLocalFile(QString::fromStdString(file.string())).toString()));
  EXPECT_TRUE(client.waitFor("save-dialog", "visible", false));
}

TEST_F(AutomationServerTest, DrawsAWindowIntoAPrivatePictureInItsOwnFolder) {
  Client client(socket);
  for (const auto& request : {QJsonObject{{"command", "screenshot"}, {"window", 0}, {"file", "by-index.png"}},
                              QJsonObject{{"command", "screenshot"}, {"objectName", "go"}, {"file", "by-item.png"}}}) {
    const auto answer = client.ask(request);
    ASSERT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
    const auto file = folder.path() / request["file"].toString().toStdString();
    const QImage picture(QString::fromStdString(file.string()), "PNG");
    EXPECT_EQ(picture.size(), QSize(400, 300)) << file;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(AutomationServerTest, RefusesWhatItCannotCarryOutAndGoesOnAnswering) {
  Client client(socket);
  const struct {
    QJsonObject request;
    const char* error;
  } cases[] = {
      {{{"command", "fly"}}, "no such command: fly"},
      {{{"objectName", "go"}}, "the request needs \"command\" as a non-empty text"},
      {{{"command", "click"}}, "the request needs \"objectName\" as a non-empty text"},
      {{{"command", "click"}, {"objectName", "nowhere"}}, "no object is named nowhere"},
      {{{"command", "click"}, {"objectName", "popup"}}, "popup is not an item"},
      {{{"command", "click"}, {"objectName", "inPopup"}}, "inPopup is not shown"},
      {{{"command", "property"}, {"objectName", "go"}, {"name", "colour"}}, "go has no property colour"},
      {{{"command", "key"}, {"key", "Ctrl+K, Ctrl+L"}}, "not one key: Ctrl+K, Ctrl+L"},
      {{{"command", "screenshot"}, {"window", 0}, {"file", "../out.png"}}, "not a plain .png file name: ../out.png"},
      {{{"command", "screenshot"}, {"window", 0}, {"file", "a/b.png"}}, "not a plain .png file name: a/b.png"},
      {{{"command", "screenshot"}, {"window", 0}, {"file", "ui.sock"}}, "not a plain .png file name: ui.sock"},
      {{{"command", "screenshot"}, {"window", 7}, {"file", "seven.png"}}, "the request names no window"},
  };
  for (const auto& [request, error] : cases) {
    const auto answer = client.ask(request);
    EXPECT_EQ(answer["ok"], false) << error;
    EXPECT_EQ(answer["error"].toString().toStdString(), error);
  }
  client.socket().write("{not json\n");
  ASSERT_TRUE(processEventsUntil([&] { return client.socket().canReadLine(); }));
  EXPECT_EQ(QJsonDocument::fromJson(client.socket().readLine())["error"], "a request is one JSON object on one line");
  EXPECT_TRUE(client.ask({{"command", "windows"}})["ok"].toBool());
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "out.png"));
}

TEST_F(AutomationServerTest, ClosesAPeerThatSendsMoreThanAnyRequest) {
  Client client(socket);
  client.socket().write(QByteArray(70 * 1024, 'x'));
  EXPECT_TRUE(processEventsUntil([&] { return client.socket().state() == QLocalSocket::UnconnectedState; }));
  EXPECT_TRUE(Client(socket).ask({{"command", "windows"}})["ok"].toBool());
}

TEST_F(AutomationServerTest, ClosesAPeerOfAnotherUserUnanswered) {
  if (!canBecomeAnotherUser()) GTEST_SKIP() << "switching users needs root";
  // Only a folder others may enter lets another user reach the socket; the
  // server checked it at its start, so its peer check is all that is left.
  fs::permissions(folder.path(), fs::perms(0755));
  ASSERT_EQ(chmod(socket.c_str(), 0777), 0);
  int reported[2];
  ASSERT_EQ(pipe(reported), 0);
  const pid_t child = startAsNobody([&] {
    const int connection = connectTo(socket);
    if (connection < 0) return 2;
    const char request[] = "{\"command\":\"windows\"}\n";
    // Refused at once, the connection may be gone before the request is sent.
    (void)send(connection, request, sizeof request - 1, MSG_NOSIGNAL);
    char answer[256];
    const ssize_t read = ::read(connection, answer, sizeof answer);
    (void)!write(reported[1], &read, sizeof read);
    return 0;
  });
  close(reported[1]);
  int status = -1;
  ASSERT_TRUE(processEventsUntil([&] { return waitpid(child, &status, WNOHANG) == child; }));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ssize_t read = -1;
  ASSERT_EQ(::read(reported[0], &read, sizeof read), static_cast<ssize_t>(sizeof read));
  close(reported[0]);
  EXPECT_LE(read, 0) << "the other user was answered";
}

TEST(AutomationServerPlaceTest, ListensOnlyAsAPrivateSocketInAFolderOfThisUserAlone) {
  TempFolder folder;
  const auto socket = folder.path() / "ui.sock";
  fs::permissions(folder.path(), fs::perms(0750));
  try {
    AutomationServer server(socket);
    ADD_FAILURE() << "listened in a folder the group may enter";
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.kind, AutomationError::Case::folderNotPrivate);
  }
  fs::permissions(folder.path(), fs::perms::owner_all);

  std::ofstream(socket) << "not a socket";
  try {
    AutomationServer server(socket);
    ADD_FAILURE() << "replaced a file that is not a socket";
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.kind, AutomationError::Case::badSocketPath);
  }
  EXPECT_TRUE(fs::is_regular_file(socket));
  fs::remove(socket);

  for (const char* path : {"relative.sock", "/"}) {
    try {
      AutomationServer server(path);
      ADD_FAILURE() << "listened at " << path;
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.kind, AutomationError::Case::badSocketPath) << path;
    }
  }

  // A socket left behind by an ended run makes way; the new one is 0600.
  { AutomationServer first(socket); }
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(stale);
  AutomationServer server(socket);
  EXPECT_EQ(fs::status(socket).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(Client(socket).ask({{"command", "windows"}})["ok"].toBool());
}

TEST(AutomationServerPlaceTest, StartsOnlyWhenTheEnvironmentNamesASocket) {
  unsetenv(automationVariable);
  EXPECT_EQ(AutomationServer::startIfAsked(), nullptr);
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::owner_all);
  setenv(automationVariable, (folder.path() / "ui.sock").c_str(), 1);
  EXPECT_NE(AutomationServer::startIfAsked(), nullptr);
  unsetenv(automationVariable);
}

}  // namespace
