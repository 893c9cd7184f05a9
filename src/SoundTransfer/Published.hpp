#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "SoundTransfer/SoundProgress.hpp"
#include "TolvaCore/EventQueue.hpp"
#include "TolvaSync/SyncStream.hpp"

namespace tolva::SoundTransfer {

using ProgressStream = TolvaSync::SyncStream<SoundProgress>;

// The progress of one transfer as observers see it: the value settled at the
// last rebuild plus the bytes of the part moving now. Safe from any thread;
// the lock is never held while observers are handed a value.
class Published : public std::enable_shared_from_this<Published> {
 public:
  // The settled progress with the moving part's bytes added.
  SoundProgress current() const;
  // A stream that yields the current progress first, then every value that
  // differs from the one before. Buffering is unbounded; dropping the stream
  // ends the observation.
  ProgressStream observe();
  // A rebuilt progress and the sending effort it counts; clears the moving part.
  void settle(SoundProgress progress, std::set<TolvaCore::Uuid> round);
  // The part moving now; none clears it.
  void setMoving(std::optional<TolvaCore::Uuid> sessionID, std::int64_t bytes, bool sending);
  // A transfer's progress callback: `fraction` of a part of `byteCount`
  // bytes, truncated to whole bytes.
  void reportFraction(const TolvaCore::Uuid& sessionID, double fraction, std::int64_t byteCount, bool sending);

 private:
  struct Moving {
    TolvaCore::Uuid sessionID;
    std::int64_t bytes = 0;
    bool sending = false;
  };
  using Queue = TolvaCore::EventQueue<SoundProgress>;

  SoundProgress currentLocked() const;
  template <class Change>
  void change(Change change);

  mutable std::mutex mutex_;
  SoundProgress settled_;
  std::set<TolvaCore::Uuid> round_;
  std::optional<Moving> moving_;
  std::map<TolvaCore::Uuid, std::shared_ptr<Queue>> observers_;
};

}  // namespace tolva::SoundTransfer
