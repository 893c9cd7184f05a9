#include "SoundTransfer/SoundRelease.hpp"

#include "Records/RecordsError.hpp"
#include "TolvaCore/PathComponent.hpp"

namespace tolva::SoundTransfer {

namespace {

constexpr double unusedTime = 2'592'000;  // 30 days, in seconds

}  // namespace

void releaseUnusedSound(Records::RecordsStore& store, const PartLocation& location, TolvaCore::Date now) {
  const auto cutoff = now.advanced(-unusedTime);
  std::vector<Records::ReleasableSound> sounds;
  try {
    sounds = store.releasableSounds(cutoff, now);
  } catch (const Records::RecordsError&) {
    return;  // the next round asks again
  }
  for (const auto& sound : sounds) {
    bool released = false;
    try {
      released = store.releaseLocalSound(sound.sessionID, cutoff);
    } catch (const Records::RecordsError&) {
      continue;
    }
    if (!released) continue;
    for (const auto& name : sound.fileNames) {
      if (!TolvaCore::isPlainPathComponent(name)) continue;
      std::error_code ignored;
      std::filesystem::remove(location(sound.sessionID, name), ignored);
    }
  }
}

}  // namespace tolva::SoundTransfer
