#include "ServerCloud/ServerSoundDatabase.hpp"

#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerConnection.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::ServerCloud {

using TolvaSync::SoundTransferError;

ServerSoundDatabase::ServerSoundDatabase(Connector connect) : connect_(std::move(connect)) {}

ServerSoundDatabase::ServerSoundDatabase(ServerAccount account,
                                         std::shared_ptr<PlatformSecureStore::SecureStore> secrets)
    : ServerSoundDatabase([account = std::move(account), secrets] { return ServerConnection::open(account, *secrets); }) {}

ServerSoundDatabase::~ServerSoundDatabase() = default;

template <class Body>
auto ServerSoundDatabase::onSession(Body&& body) {
  std::lock_guard lock(sessionLock_);
  try {
    if (!session_ || !session_->isOpen()) session_ = connect_();
    return body(*session_);
  } catch (const ServerCloudError& error) {
    if (session_ && !session_->isOpen()) session_.reset();
    // Without the account's password the cloud cannot be used at all; any
    // other failure of the server or the network cut the transfer off.
    throw SoundTransferError::of(error.kind() == ServerCloudError::Kind::passwordMissing
                                     ? SoundTransferError::Kind::unavailable
                                     : SoundTransferError::Kind::interrupted);
  }
}

void ServerSoundDatabase::upload(const std::string& part, const std::filesystem::path& file,
                                 const TolvaSync::PartProgress& progress) {
  const auto text = TolvaCore::readWholeFile(file);
  if (!text) throw SoundTransferError::of(SoundTransferError::Kind::missingFile);
  const Bytes bytes(text->begin(), text->end());
  progress(0);
  const bool stored = onSession([&](ServerConnection& session) {
    return session.transaction([&] {
      // The account's uploads take turns, so two of them cannot both fit
      // under the quota that only one fits under.
      session.run("SELECT pg_advisory_xact_lock(hashtext(current_user::text))");
      const auto limit = session.run("SELECT sound_byte_limit FROM tolva.quotas WHERE owner = current_user");
      if (limit.size() > 0 && !limit.isNull(0, 0)) {
        // Replacing a part counts only its new size.
        const auto others = session.run(
            "SELECT coalesce(sum(octet_length(payload)), 0)::bigint FROM tolva.sound_parts "
            "WHERE owner = current_user AND name <> $1",
            {part});
        if (others.integer(0, 0) + static_cast<std::int64_t>(bytes.size()) > limit.integer(0, 0)) return false;
      }
      session.run(
          "INSERT INTO tolva.sound_parts (name, payload) VALUES ($1, $2) "
          "ON CONFLICT (owner, name) DO UPDATE SET payload = excluded.payload",
          {part, bytes});
      return true;
    });
  });
  if (!stored) throw SoundTransferError::of(SoundTransferError::Kind::storageFull);
  progress(1);
}

void ServerSoundDatabase::download(const std::string& part, const std::filesystem::path& destination,
                                   const TolvaSync::PartProgress& progress) {
  progress(0);
  const auto bytes = onSession([&](ServerConnection& session) -> std::optional<Bytes> {
    const auto rows =
        session.run("SELECT payload FROM tolva.sound_parts WHERE owner = current_user AND name = $1", {part});
    if (rows.size() == 0) return std::nullopt;
    return rows.bytes(0, 0);
  });
  if (!bytes) throw SoundTransferError::of(SoundTransferError::Kind::notFound);
  TolvaCore::writePrivateFileAtomically(
      destination, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  progress(1);
}

void ServerSoundDatabase::deleteParts(const std::vector<std::string>& parts) {
  if (parts.empty()) return;
  onSession([&](ServerConnection& session) {
    session.transaction([&] {
      for (const auto& part : parts)
        session.run("DELETE FROM tolva.sound_parts WHERE owner = current_user AND name = $1", {part});
    });
  });
}

bool ServerSoundDatabase::continueCarriedUpload(const std::string&, const TolvaSync::PartProgress&) {
  return false;
}

void ServerSoundDatabase::cancelCarriedUploads(const std::set<std::string>&) {}

}  // namespace tolva::ServerCloud
