#include "SoundTransfer/NetworkWatch.hpp"

namespace tolva::SoundTransfer {

void watchNetwork(Platform::NetworkMonitor& network, RoundRunner& rounds, const TolvaCore::StopToken& stop) {
  auto changes = network.changes();
  while (changes.next(stop)) rounds.request();
}

}  // namespace tolva::SoundTransfer
