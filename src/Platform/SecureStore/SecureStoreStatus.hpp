#pragma once
#include <cstdint>

namespace tolva::PlatformSecureStore {

// Status codes of a secure store. They keep the keychain's numbers, because
// the key stores above this layer map exactly these numbers to their errors
// and carry any other one unchanged.
namespace SecureStoreStatus {
inline constexpr std::int32_t success = 0;
inline constexpr std::int32_t userCanceled = -128;
inline constexpr std::int32_t notAvailable = -25291;
inline constexpr std::int32_t authenticationFailed = -25293;
inline constexpr std::int32_t duplicateItem = -25299;
inline constexpr std::int32_t itemNotFound = -25300;
inline constexpr std::int32_t interactionNotAllowed = -25308;
inline constexpr std::int32_t internalFailure = -26276;
}  // namespace SecureStoreStatus

}  // namespace tolva::PlatformSecureStore
