#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Records/SoundPart.hpp"
#include "Records/UnlistedSound.hpp"
#include "TolvaCore/Uuid.hpp"

namespace tolva::SoundTransfer {

// Where a part's file lies on this device, by recording and file name.
using PartLocation = std::function<std::filesystem::path(const TolvaCore::Uuid&, const std::string&)>;

// One part per segment file, in the recording's order, each measured and
// hashed as it lies on disk. None when any file cannot be read or its name is
// not one plain path component: a recording is listed whole or not at all.
std::optional<std::vector<Records::SoundPart>> partsOf(const Records::UnlistedSound& sound,
                                                       const PartLocation& location);

}  // namespace tolva::SoundTransfer
