#include "SyncCoordination/SyncDestination.hpp"

#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::SyncCoordination {

SoundForPlayback soundForPlayback(std::exception_ptr error) {
  using Kind = TolvaSync::SoundTransferError::Kind;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const TolvaSync::SoundTransferError& failure) {
    if (failure.kind() == Kind::notFound) return SoundForPlayback::notInICloud;
    if (failure.kind() == Kind::damaged) return SoundForPlayback::damaged;
  } catch (...) {
  }
  return SoundForPlayback::noConnection;
}

}  // namespace tolva::SyncCoordination
