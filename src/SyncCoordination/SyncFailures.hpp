#pragma once
// How any failure reaches the sync screens: as the failure type each
// operation declares.
#include "SyncUI/SyncProviding.hpp"

#include <exception>

namespace tolva::SyncCoordination {

// A refused or cancelled authentication and a cancellation are `cancelled`;
// a lost connection `noConnection`; an account that cannot be used
// `iCloudUnavailable`; anything else `failed`.
SyncUI::SyncFailure syncFailure(std::exception_ptr error);
// The pairing's own failures by case; any other as `failed` with its
// syncFailure.
SyncUI::PairingFailure pairingFailure(std::exception_ptr error);

}  // namespace tolva::SyncCoordination
