// The record exchange: the cloud database's events and batch requests.
#include "TolvaSync/SyncEngine.hpp"

#include "Records/SyncError.hpp"
#include "TolvaSync/SyncConfiguration.hpp"
#include "TolvaSync/SyncTrace.hpp"

namespace tolva::TolvaSync {

namespace {
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

void SyncEngine::handle(const CloudEvent& event) {
  run([&] {
    std::visit(Overloaded{
                   [&](const CloudEvent::StateChanged& changed) {
                     try {
                       if (store_->isSyncEnabled()) store_->saveEngineState(changed.state);
                     } catch (const std::exception&) {
                       // The cloud database reports its state again after its next step.
                     }
                   },
                   [&](const CloudEvent::AccountChanged& changed) { accountChanged(changed.change); },
                   [&](const CloudEvent::AvailabilityChanged& changed) {
                     handleSignal(SyncSignal::plain(changed.available ? SyncSignal::Kind::becameAvailable
                                                                      : SyncSignal::Kind::becameUnavailable));
                   },
                   [&](const CloudEvent::Fetched& fetched) {
                     const auto state = machine_.state;
                     if (state == SyncState::active || state == SyncState::storageFull ||
                         state == SyncState::keyMissing)
                       apply(fetched.changed, fetched.deleted);
                   },
                   [&](const CloudEvent::ZoneDeleted& deleted) {
                     bool present = false;
                     try {
                       present = readKey().has_value();
                     } catch (const std::exception&) {
                       // A key that cannot be read counts as absent.
                     }
                     handleSignal(SyncSignal::zoneDeleted(deleted.reason, present));
                   },
                   [&](const CloudEvent::Sent& sent) { handleSent(sent.saved, sent.deleted, sent.failures); },
               },
               event.value);
  });
}

void SyncEngine::accountChanged(const CloudAccountChange& change) {
  switch (change.kind) {
    case CloudAccountChange::Kind::signedIn: {
      reportedAccount_ = fingerprint(change.account);
      std::optional<bool> sameAccount;
      try {
        if (const auto stored = store_->accountFingerprint()) sameAccount = *stored == *reportedAccount_;
      } catch (const std::exception&) {
        // An unreadable fingerprint gives no answer, as none stored does.
      }
      handleSignal(SyncSignal::signedIn(sameAccount));
      return;
    }
    case CloudAccountChange::Kind::switched:
      reportedAccount_ = fingerprint(change.account);
      handleSignal(SyncSignal::plain(SyncSignal::Kind::switchedAccount));
      return;
    case CloudAccountChange::Kind::signedOut:
      handleSignal(SyncSignal::plain(SyncSignal::Kind::signedOut));
      return;
  }
}

SyncBatch SyncEngine::nextBatch() {
  return run([this] {
    if (!isSyncing(machine_.state)) return SyncBatch{};
    try {
      auto batch = store_->outgoingBatch(SyncConfiguration::batchRecordLimit, SyncConfiguration::batchByteBudget,
                                         keyReader());
      sending_.clear();
      for (const auto& save : batch.saves) sending_.insert_or_assign(save.name, save);
      return batch;
    } catch (const Records::SyncError& error) {
      if (error.kind() == Records::SyncError::Kind::libraryKeyMissing)
        handleSignal(SyncSignal::plain(SyncSignal::Kind::libraryKeyMissing));
    } catch (const std::exception&) {
      // The pending changes stay queued and are offered at the next request.
    }
    return SyncBatch{};
  });
}

void SyncEngine::apply(const std::vector<SealedSyncRecord>& changed, const std::vector<SyncRecordReference>& deleted) {
  SyncTrace::write([&] {
    return "store takes changed " + std::to_string(changed.size()) + " deleted " + std::to_string(deleted.size());
  });
  const bool work = !changed.empty() || !deleted.empty() || holdsArrivals_;
  auto deletions = deferredDeletions_;
  deletions.insert(deletions.end(), deleted.begin(), deleted.end());
  Records::SyncApplyOutcome outcome;
  try {
    outcome = store_->applyIncoming(changed, deletions, keyReader());
  } catch (const std::exception&) {
    // The records wait in the store as held, the deletions here, for the
    // next apply.
    try {
      store_->saveRecordStates(changed);
    } catch (const std::exception&) {
    }
    deferredDeletions_.insert(deferredDeletions_.end(), deleted.begin(), deleted.end());
    if (!changed.empty() || !deleted.empty()) holdsArrivals_ = true;
    return;
  }
  deferredDeletions_.clear();
  holdsArrivals_ = false;
  if (work || !outcome.changedSessions.empty() || !outcome.removedFiles.empty())
    for (const auto& [id, sink] : arrivalObservers_) sink->yield(Arrival{});
  lastSyncDate_ = now();
  if (!outcome.removedFiles.empty()) removeFiles_(outcome.removedFiles);
  if (work) {
    try {
      if (store_->pendingChangeCount() > 0) database_->setHasPendingChanges(true);
    } catch (const std::exception&) {
    }
  }
  updateTwoDeviceChanges(outcome.changedSessions);
}

void SyncEngine::handleSent(std::vector<SealedSyncRecord> saved, const std::vector<SyncRecordReference>& deleted,
                            const std::vector<CloudSendFailure>& failures) {
  // The cloud does not carry back which item and which change a record was
  // made from; the copy handed out does.
  for (auto& record : saved) {
    const auto sent = sending_.find(record.name);
    record.item = sent != sending_.end() ? sent->second.item : std::nullopt;
    record.changedAt = sent != sending_.end() ? sent->second.changedAt : std::nullopt;
  }
  try {
    store_->acknowledgeSent(saved, deleted, now());
  } catch (const std::exception&) {
    // Unacknowledged changes stay pending and go again.
  }
  std::vector<SealedSyncRecord> serverCopies;
  std::vector<SyncRecordReference> vanished;
  bool storageFull = false;
  for (const auto& failure : failures) {
    switch (failure.kind) {
      case CloudSendFailure::Kind::changedOnServer:
        if (failure.serverRecord) serverCopies.push_back(*failure.serverRecord);
        break;
      case CloudSendFailure::Kind::gone:
        vanished.push_back(failure.reference);
        break;
      case CloudSendFailure::Kind::storageFull:
        storageFull = true;
        break;
      case CloudSendFailure::Kind::other:
        break;  // its change stays pending
    }
  }
  if (!serverCopies.empty() || !vanished.empty()) apply(serverCopies, vanished);
  if (storageFull) {
    handleSignal(SyncSignal::plain(SyncSignal::Kind::storageFull));
  } else if (!saved.empty() || !deleted.empty()) {
    lastSyncDate_ = now();
    handleSignal(SyncSignal::plain(SyncSignal::Kind::sendSucceeded));
  } else {
    // Without a signal the shown count may still have changed.
    publishProblem();
  }
}

}  // namespace tolva::TolvaSync
