#pragma once
// The sound transfer's store of sound parts on the PostgreSQL server: one row
// per part in "sound_parts", under the same row-level security as the
// account's records, and within the account's sound byte quota when the
// administrator set one. The server only sees the sealed part files and
// opaque record names.
//
// An upload is one transaction: cut off, it leaves nothing behind, so the
// server never carries an upload on from an earlier run.
//
// Safe from any thread. Requests on the one session take turns; a lost
// session is opened again at the next request. Failures of the server or the
// network are SoundTransferError::interrupted; a missing password is
// SoundTransferError::unavailable.
#include "ServerCloud/ServerAccount.hpp"
#include "TolvaSync/SoundDatabase.hpp"

#include <functional>
#include <memory>
#include <mutex>

namespace tolva::PlatformSecureStore {
class SecureStore;
}

namespace tolva::ServerCloud {

class ServerConnection;

class ServerSoundDatabase final : public TolvaSync::SoundDatabase {
 public:
  using Connector = std::function<std::unique_ptr<ServerConnection>()>;
  explicit ServerSoundDatabase(Connector connect);
  // Sessions as the account's role, with its password from `secrets`.
  ServerSoundDatabase(ServerAccount account, std::shared_ptr<PlatformSecureStore::SecureStore> secrets);
  ~ServerSoundDatabase() override;

  // SoundTransferError missingFile when the file cannot be read (before the
  // server is asked), storageFull over the account's sound quota (nothing
  // stored), interrupted.
  void upload(const std::string& part, const std::filesystem::path& file,
              const TolvaSync::PartProgress& progress) override;
  // SoundTransferError notFound or interrupted; the file system's own error
  // when the destination cannot be written.
  void download(const std::string& part, const std::filesystem::path& destination,
                const TolvaSync::PartProgress& progress) override;
  // All names in one transaction; names not stored are passed over.
  void deleteParts(const std::vector<std::string>& parts) override;
  // Always false: no upload outlives the run that made it.
  bool continueCarriedUpload(const std::string& part, const TolvaSync::PartProgress& progress) override;
  void cancelCarriedUploads(const std::set<std::string>& keep) override;

 private:
  template <class Body>
  auto onSession(Body&& body);

  const Connector connect_;
  std::mutex sessionLock_;
  std::unique_ptr<ServerConnection> session_;
};

}  // namespace tolva::ServerCloud
