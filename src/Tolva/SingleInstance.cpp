#include "Tolva/SingleInstance.hpp"

#include "Tolva/InstanceError.hpp"
#include "Tolva/PeerCredentials.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <system_error>

namespace tolva::Tolva {

namespace {

constexpr QByteArrayView raiseRequest = "raise\n";
constexpr QByteArrayView raiseAnswer = "ok\n";
// Longer than any request; a peer that sends more is not one of ours.
constexpr qint64 requestLimit = 64;

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder, QObject* parent)
    : QObject(parent), folder_(folder) {
  const auto lockPath = folder_ / "instance.lock";
  lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock_ < 0) throw std::system_error(errno, std::generic_category(), lockPath.string());
  // The kernel drops the lock when the process ends, however it ends, so a
  // crashed first instance never keeps later ones out.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return;
    throw std::system_error(errno, std::generic_category(), lockPath.string());
  }
  const auto path = QString::fromStdString(socketPath().string());
  // Holding the lock, any socket file left here is a crashed instance's.
  QLocalServer::removeServer(path);
  auto* server = new QLocalServer(this);
  if (!server->listen(path)) throw InstanceError(InstanceError::Case::cannotListen, server->errorString().toStdString());
  if (chmod(socketPath().c_str(), 0600) != 0)
    throw InstanceError(InstanceError::Case::cannotListen, socketPath().string() + ": its mode cannot be made 0600");
  connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptWaiting);
  server_ = server;
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lock_ >= 0) close(lock_);
}

void SingleInstance::acceptWaiting() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsSameUser(static_cast<int>(socket->socketDescriptor()))) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
    if (socket->bytesAvailable() > 0) answer(socket);
  }
}

void SingleInstance::answer(QLocalSocket* socket) {
  if (!socket->canReadLine() && socket->bytesAvailable() <= requestLimit) return;
  if (socket->readLine(requestLimit) != raiseRequest) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  emit raiseRequested();
  socket->write(raiseAnswer.data(), raiseAnswer.size());
  socket->disconnectFromServer();
}

bool SingleInstance::askFirstToRaise(std::chrono::milliseconds timeout) const {
  const QDeadlineTimer deadline(timeout);
  const auto path = QString::fromStdString(socketPath().string());
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
      // The first instance holds the lock but may not listen yet.
      QThread::msleep(50);
      continue;
    }
    socket.write(raiseRequest.data(), raiseRequest.size());
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    return socket.readLine(requestLimit) == raiseAnswer;
  }
  return false;
}

}  // namespace tolva::Tolva
