#pragma once
#include "Capture/AlacEncoder.hpp"
#include "Capture/CafAlacLayout.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tolva::Capture {

// A segment file written so that a killed process loses at most the packet
// it was encoding. Packets go straight after the CAF header into a 'data'
// chunk of open length, and each packet's size is appended to a packet log
// beside the file ("<name>.packets") right after the packet itself. Only
// `finish` writes the packet table; until then, or if the process dies,
// `repairUnfinished` rebuilds the file from the log. Both files are 0600.
// Not thread-safe.
class AlacSegmentFile {
 public:
  // Creates `path` (an existing file is replaced) and its packet log and
  // writes the header. Throws std::system_error, also (ELOOP) when either
  // path is a symbolic link.
  explicit AlacSegmentFile(std::filesystem::path path);
  // Closes without finishing: the file stays repairable from its log.
  ~AlacSegmentFile();
  AlacSegmentFile(const AlacSegmentFile&) = delete;
  AlacSegmentFile& operator=(const AlacSegmentFile&) = delete;

  // Appends samples; every full 4,096 frames become one packet on disk.
  // Throws std::system_error; after a failure the file takes no more
  // samples (further calls throw EIO) and only `finish` or repair remain.
  void append(const float* samples, std::size_t count);

  // Encodes what is pending as a last, shorter packet, writes the packet
  // table and the data size, forces the file to storage and removes the log.
  // Throws std::system_error; the file then stays repairable.
  void finish();

  // Closes and deletes the file and its log, ignoring failures.
  void discard();

  // Frames taken by `append` so far (also those not yet in a packet).
  std::int64_t frames() const { return frames_; }
  // Frames in the packets written so far: what a repair would keep.
  std::int64_t framesInPackets() const;
  const std::filesystem::path& path() const { return path_; }

  static std::filesystem::path packetLogPath(const std::filesystem::path& file);

  // When `file` has a packet log, completes it in place with the packets
  // that reached both the file and the log, forces it to storage and removes
  // the log; a file without a single whole packet is deleted with its log.
  // Answers whether a repair happened. Throws std::system_error, also when
  // the file or its log is a symbolic link or the file is no regular file:
  // a repair never writes through a link.
  static bool repairUnfinished(const std::filesystem::path& file);

 private:
  void writePacket(const float* samples, std::size_t count);
  void closeDescriptors();

  std::filesystem::path path_;
  int file_ = -1;
  int log_ = -1;
  AlacEncoder encoder_;
  CafAlacLayout::DataChunk data_;
  std::vector<CafAlacLayout::Packet> packets_;
  std::vector<float> pending_;
  std::vector<std::uint8_t> packet_;
  std::int64_t frames_ = 0;
  bool broken_ = false;
  bool finished_ = false;
};

}  // namespace tolva::Capture
