#pragma once
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/WallClock.hpp"
#include "TolvaSync/DevicePairingError.hpp"
#include "TolvaSync/SyncEngine.hpp"
#include "Vault/LibraryKeyStore.hpp"
#include "Vault/PairingRequest.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tolva::TolvaSync {

// An answer code and the moment it stops being accepted.
struct PairingAnswer {
  std::string code;
  TolvaCore::Date expires;

  bool operator==(const PairingAnswer&) const = default;
};

// Brings the library key to a new device from one that has it: the new
// device makes a request code, the existing device answers it with the key
// sealed for that request, and the new device joins with the key it opens.
//
// An actor: operations run one at a time on its own executor and block their
// caller. While `receive` waits for the engine's join, other operations run.
class DevicePairing {
 public:
  // How long a request stays open, and how long the device that accepted a
  // request may answer it.
  static constexpr double requestLifetime = 600;

  DevicePairing(std::shared_ptr<SyncEngine> engine, std::shared_ptr<Vault::LibraryKeyStore> keys,
                std::shared_ptr<const TolvaCore::WallClock> clock);
  ~DevicePairing();

  // New device: a fresh request, open for 600 s, replacing any earlier one.
  std::string makeRequest();
  struct OpenRequest {
    std::string code;
    TolvaCore::Date expires;
    bool operator==(const OpenRequest&) const = default;
  };
  // The current request while it is open.
  std::optional<OpenRequest> openRequest();
  // New device: opens the answer for the current request and joins with the
  // key. requestSpent without a request; requestExpired (request cleared)
  // after its time; the key's other failures as pairing failures; wrongLibrary
  // (all cleared) when the join refuses the key. Other join failures pass on
  // and keep the received key for another try.
  void receive(const std::string& answerCode);

  // Existing device: the user accepted `requestCode` here; answers it with
  // the library key, valid 120 s. unreadable, libraryKeyMissing.
  PairingAnswer answer(const std::string& requestCode);
  // A fresh answer for the request accepted last, while that acceptance is
  // within the request lifetime. requestSpent when none was accepted,
  // requestExpired (forgotten) once the lifetime is over.
  PairingAnswer renewAnswer();

  // Forgets the request, the received key and the accepted request.
  void close();

 private:
  struct Request {
    std::shared_ptr<Vault::PairingRequest> request;
    TolvaCore::Date expires;
  };
  struct Accepted {
    std::string code;
    TolvaCore::Date expires;
  };

  template <class Operation>
  auto run(Operation operation) {
    if (executor_.isCurrent()) return operation();
    return executor_.submit(std::move(operation)).get();
  }
  PairingAnswer answerOnQueue(const std::string& requestCode, std::optional<TolvaCore::Date> acceptedUntil);
  void clear();

  const std::shared_ptr<SyncEngine> engine_;
  const std::shared_ptr<Vault::LibraryKeyStore> keys_;
  const std::shared_ptr<const TolvaCore::WallClock> clock_;
  std::optional<Request> request_;
  std::optional<Vault::LibraryKey> received_;
  std::optional<Accepted> answered_;
  TolvaCore::SerialExecutor executor_;  // last: stops before the state it serves goes
};

}  // namespace tolva::TolvaSync
