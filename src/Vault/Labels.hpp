#pragma once
// Fixed texts mixed into key derivations and associated data. Every device of
// a library must use the same texts, or it derives other keys and rebuilds
// other associated data: never change one.
#include <string_view>

namespace tolva::Vault::Labels {

inline constexpr std::string_view folderWrap = "Tolva.FolderKeyWrap.v1";
inline constexpr std::string_view sessionWrap = "Tolva.SessionKeyWrap.v1";
inline constexpr std::string_view deviceKey = "Tolva.DeviceKey.v1|";
inline constexpr std::string_view librarySalt = "Tolva.LibraryKey.Salt.v1";
inline constexpr std::string_view libraryFolderWrap = "Tolva.LibraryFolderWrap.v1";
inline constexpr std::string_view recordKey = "Tolva.RecordKey.v1";
inline constexpr std::string_view keyCheck = "Tolva.LibraryKeyCheck.v1";
inline constexpr std::string_view recordNames = "Tolva.RecordNames.v1";
inline constexpr std::string_view leftMark = "Tolva.LibraryLeft.v1";
inline constexpr std::string_view sealedFile = "Tolva.SealedFile.v01";
inline constexpr std::string_view recoveryKey = "Tolva.RecoveryKey.v01";
inline constexpr std::string_view devicePairing = "Tolva.DevicePairing.v01";

// The sealed-file, recovery-key and pairing labels have fixed lengths in
// their formats.
static_assert(sealedFile.size() == 20);
static_assert(recoveryKey.size() == 21);
static_assert(devicePairing.size() == 23);

}  // namespace tolva::Vault::Labels
