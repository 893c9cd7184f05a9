#include "TolvaSync/SyncStateMachine.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace tolva::TolvaSync {
namespace {

using S = SyncState;
using A = SyncAction;

// One cell: the next state (none keeps the current one) and up to three actions.
struct Cell {
  std::optional<SyncState> next;
  std::array<SyncAction, 3> actions{};
  std::size_t count = 0;

  constexpr Cell() = default;
  constexpr Cell(std::optional<SyncState> next, std::initializer_list<SyncAction> list) : next(next) {
    for (const auto action : list) actions[count++] = action;
  }
};

constexpr Cell ignore{};
constexpr Cell to(SyncState next, std::initializer_list<SyncAction> list = {}) { return Cell(next, list); }
constexpr Cell same(std::initializer_list<SyncAction> list) { return Cell(std::nullopt, list); }

using K = SyncSignal::Kind;

// The two signals that carry values, split by value; the table holds these
// rows first, then one row per plain signal in the order of SyncSignal::Kind.
enum Split : std::size_t {
  signedInSame,
  signedInOther,
  signedInUnknown,
  deletedWithKey,
  deletedWithoutKey,
  purged,
  encryptedDataReset,
  splitCount,
};

constexpr std::size_t firstPlain = static_cast<std::size_t>(K::turnedOn);
constexpr std::size_t rowCount = splitCount + static_cast<std::size_t>(K::choseToMoveLibrary) + 1 - firstPlain;

// Columns in the order of SyncState: off, active, storageFull, signedOut,
// differentAccount, unavailable, keyMissing.
constexpr std::array<std::array<Cell, 7>, rowCount> table{{
    /* signedIn, same account */
    {ignore, same({A::resume}), to(S::active, {A::resume}), to(S::active, {A::resume}), to(S::active, {A::resume}),
     to(S::active, {A::resume}), ignore},
    /* signedIn, another account */
    {ignore, to(S::differentAccount), to(S::differentAccount), to(S::differentAccount), ignore,
     to(S::differentAccount), to(S::differentAccount)},
    /* signedIn, no stored account */
    {ignore, same({A::rememberAccount, A::resume}), to(S::active, {A::rememberAccount, A::resume}),
     to(S::active, {A::rememberAccount, A::resume}), to(S::active, {A::rememberAccount, A::resume}),
     to(S::active, {A::rememberAccount, A::resume}), same({A::rememberAccount})},
    /* zoneDeleted, deleted, key present */
    {ignore, to(S::off, {A::watchForKeyRemoval, A::turnOffKeepingLocal}),
     to(S::off, {A::watchForKeyRemoval, A::turnOffKeepingLocal}),
     to(S::off, {A::watchForKeyRemoval, A::turnOffKeepingLocal}), ignore,
     to(S::off, {A::watchForKeyRemoval, A::turnOffKeepingLocal}),
     to(S::off, {A::watchForKeyRemoval, A::turnOffKeepingLocal})},
    /* zoneDeleted, deleted, key absent */
    {ignore, to(S::off, {A::eraseSyncedCopies}), to(S::off, {A::eraseSyncedCopies}), to(S::off, {A::eraseSyncedCopies}),
     ignore, to(S::off, {A::eraseSyncedCopies}), to(S::off, {A::eraseSyncedCopies})},
    /* zoneDeleted, purged */
    {ignore, to(S::off, {A::turnOffKeepingLocal}), to(S::off, {A::turnOffKeepingLocal}),
     to(S::off, {A::turnOffKeepingLocal}), ignore, to(S::off, {A::turnOffKeepingLocal}),
     to(S::off, {A::turnOffKeepingLocal})},
    /* zoneDeleted, encryptedDataReset */
    {ignore, same({A::uploadEverything, A::resume}), same({A::uploadEverything, A::resume}),
     same({A::uploadEverything, A::resume}), ignore, same({A::uploadEverything, A::resume}),
     same({A::uploadEverything, A::resume})},
    /* turnedOn */
    {to(S::active, {A::resume}), ignore, ignore, ignore, ignore, ignore, ignore},
    /* turnedOff */
    {ignore, to(S::off), to(S::off), to(S::off), to(S::off), to(S::off), to(S::off)},
    /* signedOut */
    {ignore, to(S::signedOut), to(S::signedOut), ignore, ignore, to(S::signedOut), to(S::signedOut)},
    /* switchedAccount */
    {ignore, to(S::differentAccount), to(S::differentAccount), to(S::differentAccount), ignore,
     to(S::differentAccount), to(S::differentAccount)},
    /* storageFull */
    {ignore, to(S::storageFull), ignore, ignore, ignore, ignore, ignore},
    /* sendSucceeded */
    {ignore, ignore, to(S::active), ignore, ignore, ignore, ignore},
    /* becameUnavailable */
    {ignore, to(S::unavailable), to(S::unavailable), ignore, ignore, ignore, ignore},
    /* becameAvailable */
    {ignore, ignore, ignore, ignore, ignore, to(S::active, {A::resume}), ignore},
    /* libraryKeyMissing */
    {ignore, to(S::keyMissing), to(S::keyMissing), ignore, ignore, to(S::keyMissing), ignore},
    /* libraryKeyArrived */
    {ignore, ignore, ignore, ignore, ignore, ignore, to(S::active, {A::retryHeld, A::resume})},
    /* choseToKeepWithoutSync */
    {ignore, ignore, ignore, ignore, to(S::off, {A::turnOffKeepingLocal}), ignore, ignore},
    /* choseToMoveLibrary */
    {ignore, ignore, ignore, ignore,
     to(S::active, {A::rememberAccount, A::uploadEverything, A::restartDatabase}), ignore, ignore},
}};

std::size_t rowOf(const SyncSignal& signal) {
  switch (signal.kind) {
    case K::signedIn:
      if (!signal.sameAccount) return signedInUnknown;
      return *signal.sameAccount ? signedInSame : signedInOther;
    case K::zoneDeleted:
      switch (signal.reason) {
        case ZoneDeletionReason::deleted: return signal.libraryKeyPresent ? deletedWithKey : deletedWithoutKey;
        case ZoneDeletionReason::purged: return purged;
        case ZoneDeletionReason::encryptedDataReset: return encryptedDataReset;
      }
      return splitCount + static_cast<std::size_t>(K::turnedOff) - firstPlain;
    default: break;
  }
  return splitCount + static_cast<std::size_t>(signal.kind) - firstPlain;
}

}  // namespace

std::vector<SyncAction> SyncStateMachine::handle(const SyncSignal& signal) {
  const auto& cell = table[rowOf(signal)][static_cast<std::size_t>(state)];
  if (cell.next) state = *cell.next;
  return {cell.actions.begin(), cell.actions.begin() + static_cast<std::ptrdiff_t>(cell.count)};
}

}  // namespace tolva::TolvaSync
