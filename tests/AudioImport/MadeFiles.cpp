#include "AudioImport/MadeFiles.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Support/FixtureCommand.hpp"
#include "Support/TempFolder.hpp"

namespace tolva::AudioImportTests {
namespace {

void makeAll(const std::filesystem::path& f) {
  const auto at = [&](const char* name) { return (f / name).string(); };
  runFixtureCommand("espeak-ng -v en -w " + at("spoken.wav") + " 'Imported sound keeps every frame of the file.'");
  runFixtureCommand("sox " + at("spoken.wav") + " -b 16 " + at("speech.wav") +
                    " rate 44100 channels 2 pad 0 3 trim 0 " + std::to_string(speechFrames) + "s");
  runFixtureCommand("sox " + at("speech.wav") + " " + at("speech.flac"));
  runFixtureCommand("sox " + at("speech.wav") + " " + at("speech.aiff"));
  runFixtureCommand("sox " + at("speech.wav") + " " + at("half-second.wav") + " trim 0 22050s");
  runFixtureCommand("sox " + at("speech.wav") + " " + at("one-second.wav") + " trim 0 44100s");
  runFixtureCommand("sox " + at("speech.wav") + " " + at("under-a-second.wav") + " trim 0 43659s");
  const std::string tagged = std::string(" -metadata creation_time=") + taggedCreationTime;
  const auto out = [&](const std::string& options, const char* name) { return " " + options + " " + at(name); };
  // One ffmpeg run for most files: its start-up is most of its time.
  runFixtureCommand("ffmpeg -nostdin -loglevel error -y -i " + at("speech.wav") +
      " -f lavfi -i testsrc=size=64x48:rate=10:duration=3" + out("-map 0:a -c:a alac", "speech.caf") +
      out("-map 0:a -c:a libmp3lame -b:a 64k", "speech.mp3") +
      out("-map 0:a -c:a aac -b:a 96k" + tagged, "speech.m4a") +
      out("-map 1:v -map 0:a -c:v mpeg4 -c:a aac -b:a 96k" + tagged, "movie.mp4") +
      out("-map 1:v -map 0:a -c:v mpeg4 -c:a aac -b:a 96k", "movie-aac.mov") +
      out("-map 1:v -map 0:a -c:v mpeg4 -c:a alac", "movie-alac.mov") +
      out("-map 1:v -map 0:a -c:v mpeg4 -c:a pcm_s16le", "movie-pcm.mov") +
      out("-map 1:v -c:v mpeg4", "silent.mp4") +
      out("-map 0:a -c:a aac -encryption_scheme cenc-aes-ctr"
          " -encryption_key 76a6c65c5ea762046bd749a2e632ccbb -encryption_kid a7e61c373e219033c21091fa607bf3b8",
          "protected.m4a"));
  std::filesystem::copy_file(f / "speech.m4a", f / "SPEECH.M4A");
  std::filesystem::copy_file(f / "speech.wav", f / "speech");
  std::filesystem::copy_file(f / "speech.wav", f / "speech.wav.");
  std::filesystem::copy_file(f / "speech.wav", f / "wave.txt");
  std::filesystem::copy_file(f / "speech.wav", f / "wave.mp3");
  std::ofstream(f / "text.mp3") << "These are words in a text file, not sound.\n";
  std::ofstream(f / "notes.xyz") << "Neither is this.\n";
  std::ofstream(f / "empty.wav");
  // The MPEG-4 index comes last, so cutting the tail loses it.
  const std::string m4a = readBytes(f / "speech.m4a");
  std::ofstream(f / "truncated.m4a", std::ios::binary) << m4a.substr(0, m4a.size() / 2);
  const std::string wav = readBytes(f / "speech.wav");
  std::ofstream(f / "truncated.wav", std::ios::binary) << wav.substr(0, 44 + 22050 * 4);
}

}  // namespace

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::filesystem::path madeFile(const std::string& name) {
  static TempFolder folder;
  [[maybe_unused]] static const bool made = (makeAll(folder.path()), true);
  const auto file = folder.path() / name;
  EXPECT_TRUE(std::filesystem::exists(file)) << name;
  return file;
}

}  // namespace tolva::AudioImportTests
