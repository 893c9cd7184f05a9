#pragma once
#include <filesystem>

// The length in seconds of the sound in `file` (any container FFmpeg reads:
// the exported MPEG-4 AAC, the speech's WAV), read from its audio stream.
// Throws std::runtime_error when the file does not open as sound.
double soundFileSeconds(const std::filesystem::path& file);
