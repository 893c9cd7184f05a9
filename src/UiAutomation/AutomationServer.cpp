#include "UiAutomation/AutomationServer.hpp"

#include "Tolva/PeerCredentials.hpp"
#include "UiAutomation/AutomationError.hpp"
#include "UiAutomation/AutomationFolder.hpp"

#include <sys/stat.h>

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdlib>

namespace tolva::UiAutomation {

namespace {

// Longer than any request a test sends; screenshot names and typed texts
// are short.
constexpr qint64 lineLimit = 64 * 1024;

void drop(QLocalSocket* peer) {
  peer->abort();
  peer->deleteLater();
}

}  // namespace

AutomationServer::AutomationServer(const std::filesystem::path& socket, QObject* parent)
    : QObject(parent), socket_(socket), commands_(socket.parent_path()) {
  requireSocketPath(socket_);
  requirePrivateFolder(socket_.parent_path());
  clearSocketPlace(socket_);
  server_ = new QLocalServer(this);
  if (!server_->listen(QString::fromStdString(socket_.string())))
    throw AutomationError(AutomationError::Case::cannotListen, server_->errorString().toStdString());
  if (chmod(socket_.c_str(), 0600) != 0)
    throw AutomationError(AutomationError::Case::cannotListen, socket_.string() + ": its mode cannot be made 0600");
  connect(server_, &QLocalServer::newConnection, this, &AutomationServer::acceptWaiting);
}

AutomationServer::~AutomationServer() { server_->close(); }

std::unique_ptr<AutomationServer> AutomationServer::startIfAsked() {
  const char* path = std::getenv(automationVariable);
  if (!path || !*path) return nullptr;
  return std::make_unique<AutomationServer>(path);
}

void AutomationServer::acceptWaiting() {
  while (QLocalSocket* peer = server_->nextPendingConnection()) {
    if (!Tolva::peerIsSameUser(static_cast<int>(peer->socketDescriptor()))) {
      drop(peer);
      continue;
    }
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { answer(peer); });
    if (peer->bytesAvailable() > 0) answer(peer);
  }
}

void AutomationServer::answer(QLocalSocket* peer) {
  while (peer->canReadLine()) {
    const QByteArray line = peer->readLine(lineLimit + 1);
    if (!line.endsWith('\n')) return drop(peer);
    const QJsonDocument request = QJsonDocument::fromJson(line);
    const QJsonObject reply = request.isObject()
                                  ? commands_.answer(request.object())
                                  : QJsonObject{{"ok", false}, {"error", "a request is one JSON object on one line"}};
    peer->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
  }
  if (peer->bytesAvailable() > lineLimit) drop(peer);
}

}  // namespace tolva::UiAutomation
