#pragma once
#include <filesystem>
#include <vector>

namespace tolva::DiarizationRuntime {

// The across-speaker variances ("psi") of the PLDA model, read from
// "plda-parameters.json": {"tensors": {"psi": {"data_base64": "..."}}} with
// little-endian 32-bit floats; other keys are ignored, characters outside the
// Base64 alphabet are skipped and trailing bytes short of a float dropped.
// Throws DiarizationError::unreadablePldaParameters (detail: the path) when
// the file cannot be read or decoded, holds fewer than 4 bytes of psi, or a
// psi value that is not finite.
std::vector<double> readPldaPsi(const std::filesystem::path& path);

}  // namespace tolva::DiarizationRuntime
