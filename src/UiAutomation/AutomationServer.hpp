#pragma once
#include "UiAutomation/AutomationCommands.hpp"

#include <QObject>

#include <filesystem>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace tolva::UiAutomation {

// The variable that asks the application to be driven by a test: it names
// the socket to listen on.
inline constexpr const char* automationVariable = "TOLVA_UI_AUTOMATION";

// Listens on a Unix socket (mode 0600) inside a 0700 folder of this user and
// answers one JSON request per line with one JSON answer per line (see
// AutomationCommands). Connections from processes of other users are
// closed unanswered, as are peers sending lines longer than any request.
// Lives on the main thread. Throws AutomationError when it cannot listen.
class AutomationServer : public QObject {
  Q_OBJECT
 public:
  explicit AutomationServer(const std::filesystem::path& socket, QObject* parent = nullptr);
  ~AutomationServer() override;

  // A server on the socket that the environment names, or none when it
  // names none.
  static std::unique_ptr<AutomationServer> startIfAsked();

 private:
  void acceptWaiting();
  void answer(QLocalSocket* peer);

  std::filesystem::path socket_;
  AutomationCommands commands_;
  QLocalServer* server_ = nullptr;
};

}  // namespace tolva::UiAutomation
