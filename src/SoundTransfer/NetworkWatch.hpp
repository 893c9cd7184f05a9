#pragma once
#include "Platform/NetworkConditions/NetworkMonitor.hpp"
#include "SoundTransfer/RoundRunner.hpp"
#include "TolvaCore/StopToken.hpp"

namespace tolva::SoundTransfer {

// Asks for a round at once and then for every condition the network
// reports, equal or not, until `stop` is requested.
void watchNetwork(Platform::NetworkMonitor& network, RoundRunner& rounds, const TolvaCore::StopToken& stop);

}  // namespace tolva::SoundTransfer
