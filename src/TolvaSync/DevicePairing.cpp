#include "TolvaSync/DevicePairing.hpp"

#include "Records/SyncError.hpp"
#include "Vault/LibraryKeyError.hpp"
#include "Vault/PairingCode.hpp"
#include "Vault/PairingError.hpp"

namespace tolva::TolvaSync {

using Kind = DevicePairingError::Kind;

const char* DevicePairingError::what() const noexcept {
  switch (kind_) {
    case Kind::unreadable: return "DevicePairingError.unreadable";
    case Kind::answerExpired: return "DevicePairingError.answerExpired";
    case Kind::requestExpired: return "DevicePairingError.requestExpired";
    case Kind::notForThisRequest: return "DevicePairingError.notForThisRequest";
    case Kind::requestSpent: return "DevicePairingError.requestSpent";
    case Kind::wrongLibrary: return "DevicePairingError.wrongLibrary";
    case Kind::libraryKeyMissing: return "DevicePairingError.libraryKeyMissing";
  }
  return "DevicePairingError";
}

DevicePairing::DevicePairing(std::shared_ptr<SyncEngine> engine, std::shared_ptr<Vault::LibraryKeyStore> keys,
                             std::shared_ptr<const TolvaCore::WallClock> clock)
    : engine_(std::move(engine)), keys_(std::move(keys)), clock_(std::move(clock)) {}

DevicePairing::~DevicePairing() { executor_.shutdown(); }

void DevicePairing::clear() {
  request_.reset();
  received_.reset();
  answered_.reset();
}

std::string DevicePairing::makeRequest() {
  return run([this] {
    auto request = std::make_shared<Vault::PairingRequest>();
    request_ = Request{request, clock_->currentDate().advanced(requestLifetime)};
    received_.reset();
    return request->code();
  });
}

std::optional<DevicePairing::OpenRequest> DevicePairing::openRequest() {
  return run([this]() -> std::optional<OpenRequest> {
    if (!request_ || clock_->currentDate() > request_->expires) return std::nullopt;
    return OpenRequest{request_->request->code(), request_->expires};
  });
}

void DevicePairing::receive(const std::string& answerCode) {
  const auto key = run([&] {
    if (!request_) throw DevicePairingError::of(Kind::requestSpent);
    if (clock_->currentDate() > request_->expires) {
      clear();
      // A request whose time ran out is expired, not used.
      throw DevicePairingError::of(Kind::requestExpired);
    }
    // A key opened before a join that failed for a passing reason is used
    // again; the text is not read.
    if (received_) return *received_;
    try {
      received_ = request_->request->libraryKey(answerCode, clock_->currentDate());
    } catch (const Vault::PairingError& error) {
      switch (error.kind()) {
        case Vault::PairingError::Kind::unreadable: throw DevicePairingError::of(Kind::unreadable);
        case Vault::PairingError::Kind::expired: throw DevicePairingError::of(Kind::answerExpired);
        case Vault::PairingError::Kind::alreadyUsed: throw DevicePairingError::of(Kind::requestSpent);
        case Vault::PairingError::Kind::notForThisRequest: throw DevicePairingError::of(Kind::notForThisRequest);
      }
      throw;
    }
    return *received_;
  });
  // The join runs on the engine, with this object free meanwhile.
  try {
    engine_->join(key);
  } catch (const Records::SyncError& error) {
    if (error.kind() != Records::SyncError::Kind::wrongLibraryKey) throw;
    run([this] { clear(); });
    throw DevicePairingError::of(Kind::wrongLibrary);
  } catch (const Vault::LibraryKeyError&) {
    run([this] { clear(); });
    throw DevicePairingError::of(Kind::wrongLibrary);
  }
  run([this] { clear(); });
}

PairingAnswer DevicePairing::answerOnQueue(const std::string& requestCode, std::optional<TolvaCore::Date> acceptedUntil) {
  const auto key = keys_->readLibraryKey();
  if (!key) throw DevicePairingError::of(Kind::libraryKeyMissing);
  const auto now = clock_->currentDate();
  std::string code;
  try {
    code = Vault::PairingCode::answer(requestCode, *key, now);
  } catch (const Vault::PairingError& error) {
    if (error.kind() == Vault::PairingError::Kind::unreadable) throw DevicePairingError::of(Kind::unreadable);
    throw;
  }
  answered_ = Accepted{requestCode, acceptedUntil.value_or(now.advanced(requestLifetime))};
  const auto expires = static_cast<double>(Vault::PairingCode::unixSeconds(now)) + Vault::PairingCode::answerLifetimeSeconds;
  return {std::move(code), TolvaCore::Date::fromUnixSeconds(expires)};
}

PairingAnswer DevicePairing::answer(const std::string& requestCode) {
  return run([&] { return answerOnQueue(requestCode, std::nullopt); });
}

PairingAnswer DevicePairing::renewAnswer() {
  return run([this] {
    if (!answered_) throw DevicePairingError::of(Kind::requestSpent);
    // Only the user's own acceptance here, and only within the request's
    // lifetime, lets this device go on handing out the key.
    if (clock_->currentDate() > answered_->expires) {
      answered_.reset();
      throw DevicePairingError::of(Kind::requestExpired);
    }
    const auto accepted = *answered_;
    return answerOnQueue(accepted.code, accepted.expires);
  });
}

void DevicePairing::close() {
  run([this] { clear(); });
}

}  // namespace tolva::TolvaSync
