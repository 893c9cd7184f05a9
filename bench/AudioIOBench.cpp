// Reading an hour of AAC (48 kHz mono, in an MPEG-4 file) through the file
// source in the conditioning's blocks, opening included; the goal is at least
// 200 times real time ("realtime" counter). Needs ffmpeg to make the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "AudioIO/AudioFileSource.hpp"

namespace {

using tolva::AudioIO::AudioFileSource;

void ReadOneHourOfAac(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolva-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  const auto speech = folder / "speech.wav";
  const auto hour = folder / "hour.m4a";
  const std::string make =
      "espeak-ng -v en -w " + speech.string() + " 'An hour of compressed speech, read block by block.'" +
      " && ffmpeg -nostdin -loglevel error -stream_loop -1 -i " + speech.string() +
      " -t 3600 -ar 48000 -ac 1 -c:a aac -b:a 64k " + hour.string() + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) {
    state.SkipWithError("could not make the AAC file");
    std::filesystem::remove_all(folder);
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    AudioFileSource source(hour);
    for (std::int64_t at = 0; at < source.frameCount(); at += 32768) {
      benchmark::DoNotOptimize(source.readFrames(at, at + 32768));
    }
    seconds += source.duration();
  }
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
  std::filesystem::remove_all(folder);
}
BENCHMARK(ReadOneHourOfAac)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
