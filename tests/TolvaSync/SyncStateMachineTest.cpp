#include "TolvaSync/SyncStateMachine.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace tolva::TolvaSync {
namespace {

using K = SyncSignal::Kind;

const std::map<std::string, SyncState> stateNames{
    {"off", SyncState::off},
    {"active", SyncState::active},
    {"storageFull", SyncState::storageFull},
    {"signedOut", SyncState::signedOut},
    {"differentAccount", SyncState::differentAccount},
    {"unavailable", SyncState::unavailable},
    {"keyMissing", SyncState::keyMissing},
};
const std::map<std::string, SyncAction> actionNames{
    {"rememberAccount", SyncAction::rememberAccount},
    {"resume", SyncAction::resume},
    {"uploadEverything", SyncAction::uploadEverything},
    {"restartDatabase", SyncAction::restartDatabase},
    {"turnOffKeepingLocal", SyncAction::turnOffKeepingLocal},
    {"eraseSyncedCopies", SyncAction::eraseSyncedCopies},
    {"watchForKeyRemoval", SyncAction::watchForKeyRemoval},
    {"retryHeld", SyncAction::retryHeld},
};
const std::vector<SyncState> columns{SyncState::off,         SyncState::active,           SyncState::storageFull,
                                     SyncState::signedOut,   SyncState::differentAccount, SyncState::unavailable,
                                     SyncState::keyMissing};

// One row of the decision table, cells written as the table reads:
// "." for nothing, "same + a, b" for actions in place, "state + a, b" or
// "state" for a move.
struct Row {
  const char* name;
  SyncSignal signal;
  std::array<const char*, 7> cells;
};

struct Expected {
  SyncState state;
  std::vector<SyncAction> actions;
};

Expected parse(const std::string& cell, SyncState current) {
  if (cell == ".") return {current, {}};
  std::istringstream words(cell);
  std::string head;
  words >> head;
  Expected expected{head == "same" ? current : stateNames.at(head), {}};
  std::string word;
  while (words >> word) {
    if (word == "+") continue;
    if (word.back() == ',') word.pop_back();
    expected.actions.push_back(actionNames.at(word));
  }
  return expected;
}

const Row rows[] = {
    {"signedInSame", SyncSignal::signedIn(true),
     {".", "same + resume", "active + resume", "active + resume", "active + resume", "active + resume", "."}},
    {"signedInOther", SyncSignal::signedIn(false),
     {".", "differentAccount", "differentAccount", "differentAccount", ".", "differentAccount", "differentAccount"}},
    {"signedInUnknown", SyncSignal::signedIn(std::nullopt),
     {".", "same + rememberAccount, resume", "active + rememberAccount, resume", "active + rememberAccount, resume",
      "active + rememberAccount, resume", "active + rememberAccount, resume", "same + rememberAccount"}},
    {"deletedWithKey", SyncSignal::zoneDeleted(ZoneDeletionReason::deleted, true),
     {".", "off + watchForKeyRemoval, turnOffKeepingLocal", "off + watchForKeyRemoval, turnOffKeepingLocal",
      "off + watchForKeyRemoval, turnOffKeepingLocal", ".", "off + watchForKeyRemoval, turnOffKeepingLocal",
      "off + watchForKeyRemoval, turnOffKeepingLocal"}},
    {"deletedWithoutKey", SyncSignal::zoneDeleted(ZoneDeletionReason::deleted, false),
     {".", "off + eraseSyncedCopies", "off + eraseSyncedCopies", "off + eraseSyncedCopies", ".",
      "off + eraseSyncedCopies", "off + eraseSyncedCopies"}},
    {"purgedWithKey", SyncSignal::zoneDeleted(ZoneDeletionReason::purged, true),
     {".", "off + turnOffKeepingLocal", "off + turnOffKeepingLocal", "off + turnOffKeepingLocal", ".",
      "off + turnOffKeepingLocal", "off + turnOffKeepingLocal"}},
    {"purgedWithoutKey", SyncSignal::zoneDeleted(ZoneDeletionReason::purged, false),
     {".", "off + turnOffKeepingLocal", "off + turnOffKeepingLocal", "off + turnOffKeepingLocal", ".",
      "off + turnOffKeepingLocal", "off + turnOffKeepingLocal"}},
    {"resetWithKey", SyncSignal::zoneDeleted(ZoneDeletionReason::encryptedDataReset, true),
     {".", "same + uploadEverything, resume", "same + uploadEverything, resume", "same + uploadEverything, resume",
      ".", "same + uploadEverything, resume", "same + uploadEverything, resume"}},
    {"resetWithoutKey", SyncSignal::zoneDeleted(ZoneDeletionReason::encryptedDataReset, false),
     {".", "same + uploadEverything, resume", "same + uploadEverything, resume", "same + uploadEverything, resume",
      ".", "same + uploadEverything, resume", "same + uploadEverything, resume"}},
    {"turnedOn", SyncSignal::plain(K::turnedOn), {"active + resume", ".", ".", ".", ".", ".", "."}},
    {"turnedOff", SyncSignal::plain(K::turnedOff), {".", "off", "off", "off", "off", "off", "off"}},
    {"signedOut", SyncSignal::plain(K::signedOut),
     {".", "signedOut", "signedOut", ".", ".", "signedOut", "signedOut"}},
    {"switchedAccount", SyncSignal::plain(K::switchedAccount),
     {".", "differentAccount", "differentAccount", "differentAccount", ".", "differentAccount", "differentAccount"}},
    {"storageFull", SyncSignal::plain(K::storageFull), {".", "storageFull", ".", ".", ".", ".", "."}},
    {"sendSucceeded", SyncSignal::plain(K::sendSucceeded), {".", ".", "active", ".", ".", ".", "."}},
    {"becameUnavailable", SyncSignal::plain(K::becameUnavailable),
     {".", "unavailable", "unavailable", ".", ".", ".", "."}},
    {"becameAvailable", SyncSignal::plain(K::becameAvailable), {".", ".", ".", ".", ".", "active + resume", "."}},
    {"libraryKeyMissing", SyncSignal::plain(K::libraryKeyMissing),
     {".", "keyMissing", "keyMissing", ".", ".", "keyMissing", "."}},
    {"libraryKeyArrived", SyncSignal::plain(K::libraryKeyArrived),
     {".", ".", ".", ".", ".", ".", "active + retryHeld, resume"}},
    {"choseToKeepWithoutSync", SyncSignal::plain(K::choseToKeepWithoutSync),
     {".", ".", ".", ".", "off + turnOffKeepingLocal", ".", "."}},
    {"choseToMoveLibrary", SyncSignal::plain(K::choseToMoveLibrary),
     {".", ".", ".", ".", "active + rememberAccount, uploadEverything, restartDatabase", ".", "."}},
};

class SyncStateMachineRowTest : public ::testing::TestWithParam<Row> {};

TEST_P(SyncStateMachineRowTest, EveryStateAnswersAsTheTableSays) {
  const auto& row = GetParam();
  for (std::size_t column = 0; column < columns.size(); ++column) {
    SyncStateMachine machine;
    machine.state = columns[column];
    const auto expected = parse(row.cells[column], columns[column]);
    const auto actions = machine.handle(row.signal);
    EXPECT_EQ(machine.state, expected.state) << row.name << " in column " << column;
    EXPECT_EQ(actions, expected.actions) << row.name << " in column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SyncStateMachineRowTest, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SyncStateMachineTest, AFreshMachineTurnsOnOnce) {
  SyncStateMachine machine;
  EXPECT_EQ(machine.state, SyncState::off);
  EXPECT_EQ(machine.handle(SyncSignal::plain(K::turnedOn)), std::vector{SyncAction::resume});
  EXPECT_EQ(machine.state, SyncState::active);
  EXPECT_TRUE(machine.handle(SyncSignal::plain(K::turnedOn)).empty());
}

TEST(SyncStateMachineTest, KeyMissingIsLeftOnlyByTheKeyOrAnEnd) {
  SyncStateMachine machine;
  machine.handle(SyncSignal::plain(K::turnedOn));
  machine.handle(SyncSignal::plain(K::libraryKeyMissing));
  for (const auto& signal : {SyncSignal::signedIn(true), SyncSignal::plain(K::storageFull),
                             SyncSignal::plain(K::becameAvailable), SyncSignal::plain(K::sendSucceeded)}) {
    machine.handle(signal);
    EXPECT_EQ(machine.state, SyncState::keyMissing);
  }
  EXPECT_EQ(machine.handle(SyncSignal::plain(K::libraryKeyArrived)),
            (std::vector{SyncAction::retryHeld, SyncAction::resume}));
  EXPECT_EQ(machine.state, SyncState::active);
}

TEST(SyncStateMachineTest, IsSyncingOnlyWhileActiveOrStorageFull) {
  for (const auto state : columns)
    EXPECT_EQ(isSyncing(state), state == SyncState::active || state == SyncState::storageFull);
}

}  // namespace
}  // namespace tolva::TolvaSync
