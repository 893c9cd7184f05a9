#pragma once
#include "Records/RecordsStore.hpp"
#include "SoundTransfer/SoundListing.hpp"
#include "TolvaCore/Date.hpp"

namespace tolva::SoundTransfer {

// Gives back the space of other devices' sound held here, safe in the cloud
// and unused for 30 days. The store decides which copies qualify (never one
// waiting to be transcribed here) and checks again as it releases each; only
// then are its part files removed. Never throws: a copy that cannot be
// released is left for a later round.
void releaseUnusedSound(Records::RecordsStore& store, const PartLocation& location, TolvaCore::Date now);

}  // namespace tolva::SoundTransfer
