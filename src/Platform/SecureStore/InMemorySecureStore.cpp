#include "Platform/SecureStore/InMemorySecureStore.hpp"

#include "Platform/SecureStore/PresenceCheck.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"

#include <openssl/crypto.h>

#include <algorithm>

namespace tolva::PlatformSecureStore {

namespace {

bool matches(const SecureItem& query, const SecureItem& stored) {
  return query.service == stored.service && query.account == stored.account &&
         query.synchronizable == stored.synchronizable &&
         (!query.accessGroup || query.accessGroup == stored.accessGroup);
}

}  // namespace

InMemorySecureStore::InMemorySecureStore(LocalAuthentication& authentication)
    : authentication_(authentication) {}

InMemorySecureStore::~InMemorySecureStore() {
  for (auto& entry : entries_) wipe(entry);
}

void InMemorySecureStore::wipe(Entry& entry) {
  if (!entry.value.empty()) OPENSSL_cleanse(entry.value.data(), entry.value.size());
}

std::optional<SecureReadResult> InMemorySecureStore::takeScripted(Operation operation) {
  auto& queue = scripted_[operation];
  if (queue.empty()) return std::nullopt;
  std::optional<SecureReadResult> answer(SecureReadResult{queue.front().status, queue.front().data});
  queue.pop_front();
  return answer;
}

std::vector<InMemorySecureStore::Entry>::iterator InMemorySecureStore::firstMatch(const SecureItem& query) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& entry) { return matches(query, entry.item); });
}

std::int32_t InMemorySecureStore::add(const SecureItem& item, const SecureItemProtection& protection,
                                      std::span<const std::uint8_t> value) {
  std::lock_guard lock(mutex_);
  if (auto scripted = takeScripted(Operation::add)) return scripted->status;
  if (firstMatch(item) != entries_.end()) return SecureStoreStatus::duplicateItem;
  entries_.push_back(Entry{item, protection, {value.begin(), value.end()}});
  return SecureStoreStatus::success;
}

std::int32_t InMemorySecureStore::find(const SecureItem& item) {
  std::lock_guard lock(mutex_);
  if (auto scripted = takeScripted(Operation::find)) return scripted->status;
  const auto it = firstMatch(item);
  if (it == entries_.end()) return SecureStoreStatus::itemNotFound;
  return it->protection.requiresUserPresence ? SecureStoreStatus::interactionNotAllowed
                                             : SecureStoreStatus::success;
}

SecureReadResult InMemorySecureStore::read(const SecureItem& item, const std::string& reason) {
  bool needsPresence = false;
  {
    std::lock_guard lock(mutex_);
    if (auto scripted = takeScripted(Operation::read)) return std::move(*scripted);
    const auto it = firstMatch(item);
    if (it == entries_.end()) return {SecureStoreStatus::itemNotFound, std::nullopt};
    needsPresence = it->protection.requiresUserPresence;
  }
  // The prompt is answered without holding the lock, as a real prompt may take long.
  if (needsPresence) {
    const auto status = confirmPresence(authentication_, reason);
    if (status != SecureStoreStatus::success) return {status, std::nullopt};
  }
  std::lock_guard lock(mutex_);
  const auto it = firstMatch(item);
  if (it == entries_.end()) return {SecureStoreStatus::itemNotFound, std::nullopt};
  return {SecureStoreStatus::success, it->value};
}

std::int32_t InMemorySecureStore::remove(const SecureItem& item) {
  std::lock_guard lock(mutex_);
  if (auto scripted = takeScripted(Operation::remove)) return scripted->status;
  const auto first = std::stable_partition(entries_.begin(), entries_.end(),
                                           [&](const Entry& entry) { return !matches(item, entry.item); });
  if (first == entries_.end()) return SecureStoreStatus::itemNotFound;
  for (auto it = first; it != entries_.end(); ++it) wipe(*it);
  entries_.erase(first, entries_.end());
  return SecureStoreStatus::success;
}

void InMemorySecureStore::scriptNext(Operation operation, SecureReadResult answer) {
  std::lock_guard lock(mutex_);
  scripted_[operation].push_back(std::move(answer));
}

std::optional<SecureItemProtection> InMemorySecureStore::protectionOf(const SecureItem& item) const {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_)
    if (matches(item, entry.item)) return entry.protection;
  return std::nullopt;
}

std::size_t InMemorySecureStore::itemCount() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace tolva::PlatformSecureStore
