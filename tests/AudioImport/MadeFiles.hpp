#pragma once
#include <filesystem>
#include <string>

namespace tolva::AudioImportTests {

// Frames in each made sound file: 3.0 s of speech at 44,100 Hz, stereo.
inline constexpr std::int64_t speechFrames = 132300;
// The creation-date metadata written into speech.m4a and the movies.
inline constexpr const char* taggedCreationTime = "2024-05-06T07:08:09Z";
inline constexpr double taggedCreationUnixSeconds = 1714979289;

// Files made once per test run with espeak-ng, sox and ffmpeg, read-only for
// the tests: speech.{wav,flac,aiff,caf,mp3,m4a}, SPEECH.M4A, speech and
// speech.wav. (WAVE without extension, and with an empty one), wave.txt and wave.mp3 (WAVE under other extensions),
// movie.mp4 and movie-aac.mov (AAC), movie-alac.mov, movie-pcm.mov,
// silent.mp4 (no sound), protected.m4a (encrypted AAC), half-second.wav,
// one-second.wav (44,100 frames), under-a-second.wav (43,659 frames),
// text.mp3, notes.xyz, truncated.m4a (index cut off), truncated.wav (declares
// 3 s, holds 0.5 s), empty.wav (0 bytes).
std::filesystem::path madeFile(const std::string& name);

std::string readBytes(const std::filesystem::path& file);

}  // namespace tolva::AudioImportTests
