#pragma once
// How the sync screens make the pairing models of the key transfer screens.
// Those models live in a module built on this one, so the host that wires
// the screens hands their makers in.
#include "SyncUI/SyncProviding.hpp"

#include <QObject>

#include <functional>
#include <memory>

namespace tolva::SyncUI {

struct PairingMakers {
  // Each makes a model over `service`, owned by `parent`.
  using Maker = std::function<QObject*(std::shared_ptr<SyncProviding> service, QObject* parent)>;

  // The new device's pairing (a PairingNewDeviceModel), for the turn-on flow.
  Maker newDevice;
  // The existing device's pairing (a PairingExistingDeviceModel), for the settings page.
  Maker existingDevice;
};

}  // namespace tolva::SyncUI
