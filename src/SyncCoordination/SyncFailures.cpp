#include "SyncCoordination/SyncFailures.hpp"

#include "ServerCloud/ServerCloudError.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaSync/DevicePairingError.hpp"
#include "TolvaSync/SoundTransferError.hpp"
#include "Vault/VaultError.hpp"

namespace tolva::SyncCoordination {

using SyncUI::SyncFailure;

SyncFailure syncFailure(std::exception_ptr error) {
  using Sound = TolvaSync::SoundTransferError::Kind;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const Vault::VaultError& failure) {
    if (failure.kind() == Vault::VaultError::Kind::authenticationFailed) return SyncFailure::cancelled;
  } catch (const TolvaCore::CancellationError&) {
    return SyncFailure::cancelled;
  } catch (const TolvaSync::SoundTransferError& failure) {
    if (failure.kind() == Sound::interrupted) return SyncFailure::noConnection;
    if (failure.kind() == Sound::unavailable) return SyncFailure::iCloudUnavailable;
  } catch (const ServerCloud::ServerCloudError& failure) {
    if (failure.kind() == ServerCloud::ServerCloudError::Kind::cannotConnect) return SyncFailure::noConnection;
    if (failure.kind() == ServerCloud::ServerCloudError::Kind::passwordMissing) return SyncFailure::iCloudUnavailable;
  } catch (...) {
  }
  return SyncFailure::failed;
}

SyncUI::PairingFailure pairingFailure(std::exception_ptr error) {
  using Failure = SyncUI::PairingFailure::Kind;
  using Kind = TolvaSync::DevicePairingError::Kind;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const TolvaSync::DevicePairingError& failure) {
    switch (failure.kind()) {
      case Kind::unreadable: return Failure::unreadable;
      case Kind::answerExpired:
      case Kind::requestExpired: return Failure::expired;
      case Kind::notForThisRequest: return Failure::notForThisRequest;
      case Kind::requestSpent: return Failure::alreadyUsed;
      case Kind::wrongLibrary: return Failure::notThisLibrary;
      case Kind::libraryKeyMissing: return Failure::noKeyOnThisDevice;
    }
  } catch (...) {
  }
  return {Failure::failed, syncFailure(error)};
}

}  // namespace tolva::SyncCoordination
