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
#include <QUrl>
#include <QVariant>

#include <cerrno>
#include <system_error>

namespace tolva::Tolva {

namespace {

constexpr QByteArrayView raiseRequest = "raise\n";
constexpr QByteArrayView raiseAnswer = "ok\n";
// Each file comes before the raise request as "open <file URL>", the URL
// percent-encoded so that no path can break the line.
constexpr QByteArrayView openPrefix = "open ";
// Longer than any request; a peer that sends more is not one of ours.
constexpr qint64 requestLimit = 16 * 1024;
constexpr qint64 answerLimit = 64;
// A launch names at most this many files; more is not one of ours either.
constexpr int fileLimit = 10'000;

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
  auto refuse = [socket] {
    socket->abort();
    socket->deleteLater();
  };
  while (true) {
    // A request that cannot become one of ours is refused without waiting for its end.
    const QByteArray start = socket->peek(openPrefix.size());
    if (!openPrefix.toByteArray().startsWith(start) && !raiseRequest.toByteArray().startsWith(start)) return refuse();
    if (!socket->canReadLine() && socket->bytesAvailable() <= requestLimit) return;
    const QByteArray line = socket->readLine(requestLimit + 1);
    if (line == raiseRequest) {
      const QStringList files = socket->property("files").toStringList();
      if (!files.isEmpty()) emit filesOpened(files);
      emit raiseRequested();
      socket->write(raiseAnswer.data(), raiseAnswer.size());
      socket->disconnectFromServer();
      return;
    }
    if (!line.startsWith(openPrefix.toByteArray()) || !line.endsWith('\n')) return refuse();
    const QUrl url = QUrl::fromEncoded(line.mid(openPrefix.size()).chopped(1), QUrl::StrictMode);
    QStringList files = socket->property("files").toStringList();
    if (!url.isValid() || !url.isLocalFile() || files.size() >= fileLimit) return refuse();
    files.append(url.toLocalFile());
    socket->setProperty("files", files);
  }
}

bool SingleInstance::askFirstToRaise(std::chrono::milliseconds timeout, const QStringList& files) const {
  QByteArray request;
  for (const auto& file : files)
    request += openPrefix.toByteArray() + QUrl::fromLocalFile(file).toEncoded() + '\n';
  request += raiseRequest.toByteArray();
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
    socket.write(request);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    return socket.readLine(answerLimit) == raiseAnswer;
  }
  return false;
}

}  // namespace tolva::Tolva
