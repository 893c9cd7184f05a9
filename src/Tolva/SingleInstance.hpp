#pragma once
// One instance of the application per user. The first launch takes a lock in
// the private instance folder and listens on a local socket beside it; a
// later launch finds the lock taken, asks the first over the socket to raise
// its window, handing over the files it was asked to open, and ends. The
// socket answers only processes of the same user.
#include <QObject>
#include <QStringList>

#include <chrono>
#include <filesystem>

class QLocalServer;
class QLocalSocket;

namespace tolva::Tolva {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // Takes the lock in `folder` (see preparePrivateFolder). The first
  // instance listens at once. Throws InstanceError::cannotListen when the
  // first cannot open its socket, std::system_error when the lock file
  // cannot be opened. Main thread only.
  explicit SingleInstance(const std::filesystem::path& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  bool isFirst() const { return server_ != nullptr; }
  std::filesystem::path socketPath() const { return folder_ / "instance"; }

  // In a later instance: asks the first to open `files` (absolute paths) and
  // raise its window, waiting up to `timeout` for it to answer (it may still
  // be starting). Returns whether it answered.
  bool askFirstToRaise(std::chrono::milliseconds timeout, const QStringList& files = {}) const;

 signals:
  // A later launch of the same user asked for the window.
  void raiseRequested();
  // A later launch of the same user was started with these files, absolute
  // paths in the order given; emitted before raiseRequested.
  void filesOpened(const QStringList& files);

 private:
  void acceptWaiting();
  void answer(QLocalSocket* socket);

  std::filesystem::path folder_;
  int lock_ = -1;
  QLocalServer* server_ = nullptr;
};

}  // namespace tolva::Tolva
