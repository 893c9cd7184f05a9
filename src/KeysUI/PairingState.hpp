#pragma once
// What the two pairing models share: the failure of the last service call,
// its equality, and the changes a model tells its observer about.
#include "SyncUI/SyncProviding.hpp"

#include <functional>
#include <optional>

namespace tolva::KeysUI {

using SyncUI::PairingAnswer;
using SyncUI::PairingFailure;
using SyncUI::SyncProviding;

enum class PairingChange { step, requestCode, failure, isWorking, typedCode, request };
using PairingObserver = std::function<void(PairingChange)>;

// Equal by case and, for `failed`, by the sync failure inside.
bool sameFailure(const std::optional<PairingFailure>& a, const std::optional<PairingFailure>& b);

// Sets `field` and tells `observer` only when the value really changes.
template <class T, class Equal = std::equal_to<T>>
void assign(T& field, T value, PairingChange change, const PairingObserver& observer, Equal equal = {}) {
  if (equal(field, value)) return;
  field = std::move(value);
  if (observer) observer(change);
}

}  // namespace tolva::KeysUI
