#include "Platform/SecureStore/SecretServiceStore.hpp"

#include "Platform/SecureStore/PresenceCheck.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"

#include <libsecret/secret.h>

#include <memory>

namespace tolva::PlatformSecureStore {

namespace {

constexpr const char* serviceAttribute = "service";
constexpr const char* accountAttribute = "account";
constexpr const char* synchronizableAttribute = "synchronizable";
constexpr const char* accessGroupAttribute = "accessGroup";
constexpr const char* accessibilityAttribute = "accessibility";
constexpr const char* userPresenceAttribute = "userPresence";

const SecretSchema* itemSchema() {
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "tolva.SecureItem";
    s.flags = SECRET_SCHEMA_NONE;
    const char* names[] = {serviceAttribute, accountAttribute, synchronizableAttribute,
                           accessGroupAttribute, accessibilityAttribute, userPresenceAttribute};
    for (std::size_t i = 0; i < std::size(names); ++i)
      s.attributes[i] = {names[i], SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return &schema;
}

const char* accessibilityText(Accessibility accessibility) {
  switch (accessibility) {
    case Accessibility::whenPasscodeSetThisDeviceOnly: return "whenPasscodeSetThisDeviceOnly";
    case Accessibility::afterFirstUnlock: return "afterFirstUnlock";
    case Accessibility::afterFirstUnlockThisDeviceOnly: return "afterFirstUnlockThisDeviceOnly";
  }
  return "afterFirstUnlock";
}

struct ErrorSlot {
  GError* error = nullptr;
  ~ErrorSlot() {
    if (error) g_error_free(error);
  }
  std::int32_t status() const {
    if (error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return SecureStoreStatus::userCanceled;
    return SecureStoreStatus::internalFailure;
  }
};

using HashTable = std::unique_ptr<GHashTable, decltype(&g_hash_table_unref)>;
using ItemList = std::unique_ptr<GList, void (*)(GList*)>;
using Service = std::unique_ptr<SecretService, decltype(&g_object_unref)>;

void freeItems(GList* items) { g_list_free_full(items, g_object_unref); }

// The query's attributes; the strings stay owned by `item`.
HashTable queryAttributes(const SecureItem& item) {
  HashTable table(g_hash_table_new(g_str_hash, g_str_equal), &g_hash_table_unref);
  g_hash_table_insert(table.get(), const_cast<char*>(serviceAttribute), const_cast<char*>(item.service.c_str()));
  g_hash_table_insert(table.get(), const_cast<char*>(accountAttribute), const_cast<char*>(item.account.c_str()));
  g_hash_table_insert(table.get(), const_cast<char*>(synchronizableAttribute),
                      const_cast<char*>(item.synchronizable ? "true" : "false"));
  if (item.accessGroup)
    g_hash_table_insert(table.get(), const_cast<char*>(accessGroupAttribute),
                        const_cast<char*>(item.accessGroup->c_str()));
  return table;
}

// The session's Secret Service, or null when none answers.
Service connect() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (error) g_error_free(error);
  return Service(service, &g_object_unref);
}

struct Search {
  std::int32_t status = SecureStoreStatus::success;
  ItemList items{nullptr, &freeItems};
};

Search search(SecretService* service, const SecureItem& item, SecretSearchFlags flags) {
  ErrorSlot slot;
  const auto attributes = queryAttributes(item);
  Search result;
  result.items.reset(secret_service_search_sync(service, itemSchema(), attributes.get(), flags, nullptr, &slot.error));
  if (slot.error) result.status = slot.status();
  return result;
}

bool requiresPresence(SecretItem* item) {
  HashTable attributes(secret_item_get_attributes(item), &g_hash_table_unref);
  const auto* value = static_cast<const char*>(g_hash_table_lookup(attributes.get(), userPresenceAttribute));
  return value && std::string_view(value) == "true";
}

}  // namespace

SecretServiceStore::SecretServiceStore(LocalAuthentication& authentication) : authentication_(authentication) {}

std::int32_t SecretServiceStore::add(const SecureItem& item, const SecureItemProtection& protection,
                                     std::span<const std::uint8_t> value) {
  const auto service = connect();
  if (!service) return SecureStoreStatus::notAvailable;
  // Storing replaces an item with the same attributes, so a duplicate is
  // looked for first; the keychain refuses to add one.
  const auto existing = search(service.get(), item, SECRET_SEARCH_NONE);
  if (existing.status != SecureStoreStatus::success) return existing.status;
  if (existing.items) return SecureStoreStatus::duplicateItem;

  auto attributes = queryAttributes(item);
  g_hash_table_insert(attributes.get(), const_cast<char*>(accessibilityAttribute),
                      const_cast<char*>(accessibilityText(protection.accessibility)));
  g_hash_table_insert(attributes.get(), const_cast<char*>(userPresenceAttribute),
                      const_cast<char*>(protection.requiresUserPresence ? "true" : "false"));
  const std::string label = item.service + " " + item.account;
  SecretValue* secret = secret_value_new(reinterpret_cast<const gchar*>(value.data()),
                                         static_cast<gssize>(value.size()), "application/octet-stream");
  ErrorSlot slot;
  const bool stored = secret_service_store_sync(service.get(), itemSchema(), attributes.get(),
                                                SECRET_COLLECTION_DEFAULT, label.c_str(), secret, nullptr,
                                                &slot.error);
  secret_value_unref(secret);
  return stored ? SecureStoreStatus::success : slot.status();
}

std::int32_t SecretServiceStore::find(const SecureItem& item) {
  const auto service = connect();
  if (!service) return SecureStoreStatus::notAvailable;
  const auto found = search(service.get(), item, SECRET_SEARCH_NONE);
  if (found.status != SecureStoreStatus::success) return found.status;
  if (!found.items) return SecureStoreStatus::itemNotFound;
  auto* first = static_cast<SecretItem*>(found.items->data);
  if (secret_item_get_locked(first) || requiresPresence(first)) return SecureStoreStatus::interactionNotAllowed;
  return SecureStoreStatus::success;
}

SecureReadResult SecretServiceStore::read(const SecureItem& item, const std::string& reason) {
  const auto service = connect();
  if (!service) return {SecureStoreStatus::notAvailable, std::nullopt};
  const auto found = search(service.get(), item, SECRET_SEARCH_UNLOCK);
  if (found.status != SecureStoreStatus::success) return {found.status, std::nullopt};
  if (!found.items) return {SecureStoreStatus::itemNotFound, std::nullopt};
  auto* first = static_cast<SecretItem*>(found.items->data);
  // Still locked after the search asked to unlock: the prompt was dismissed.
  if (secret_item_get_locked(first)) return {SecureStoreStatus::userCanceled, std::nullopt};
  if (requiresPresence(first)) {
    const auto status = confirmPresence(authentication_, reason);
    if (status != SecureStoreStatus::success) return {status, std::nullopt};
  }
  ErrorSlot slot;
  if (!secret_item_load_secret_sync(first, nullptr, &slot.error)) return {slot.status(), std::nullopt};
  SecretValue* secret = secret_item_get_secret(first);
  if (!secret) return {SecureStoreStatus::success, std::nullopt};
  gsize length = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(secret_value_get(secret, &length));
  SecureReadResult result{SecureStoreStatus::success, std::vector<std::uint8_t>(bytes, bytes + length)};
  secret_value_unref(secret);
  return result;
}

std::int32_t SecretServiceStore::remove(const SecureItem& item) {
  const auto service = connect();
  if (!service) return SecureStoreStatus::notAvailable;
  ErrorSlot slot;
  const auto attributes = queryAttributes(item);
  const bool removed = secret_service_clear_sync(service.get(), itemSchema(), attributes.get(), nullptr, &slot.error);
  if (slot.error) return slot.status();
  return removed ? SecureStoreStatus::success : SecureStoreStatus::itemNotFound;
}

}  // namespace tolva::PlatformSecureStore
