#pragma once
#include "TolvaCore/Uuid.hpp"

#include <optional>

namespace tolva::Records {

// A type step's verdict on one incoming record, with the local item it is about.
struct Applied {
  enum class Verdict {
    done,      // merged, or nothing to change
    wait,      // something it needs is not here yet; held
    refused,   // the item was deleted here; answered with a deletion
    outdated,  // a newer local change waits to be sent; not applied
  };

  Verdict verdict = Verdict::done;
  std::optional<TolvaCore::Uuid> item;  // none only for a wait on an unreadable payload

  static Applied done(const TolvaCore::Uuid& id) { return {Verdict::done, id}; }
  static Applied wait(std::optional<TolvaCore::Uuid> id) { return {Verdict::wait, id}; }
  static Applied refused(const TolvaCore::Uuid& id) { return {Verdict::refused, id}; }
  static Applied outdated(const TolvaCore::Uuid& id) { return {Verdict::outdated, id}; }

  bool isApplied() const { return verdict != Verdict::wait; }
  bool operator==(const Applied&) const = default;
};

}  // namespace tolva::Records
