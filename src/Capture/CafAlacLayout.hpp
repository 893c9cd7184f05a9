#pragma once
// The byte layout of an Apple Lossless CAF segment file as this module writes
// it: the file header, 'desc', 'kuki' and a 'data' chunk whose size stays -1
// ("runs to the end of the file") while packets are appended. Finishing puts
// a 'pakt' chunk after the packets and then the true data size in place.
#include <cstdint>
#include <vector>

namespace tolva::Capture::CafAlacLayout {

using Bytes = std::vector<std::uint8_t>;

// Everything before the first packet, for 48 kHz mono 24-bit ALAC with
// `cookie` as the magic cookie.
Bytes header(const Bytes& cookie);

// One packet as the table lists it.
struct Packet {
  std::uint32_t bytes = 0;
  std::uint32_t frames = 0;  // 4,096 except for a file's last packet
  bool operator==(const Packet&) const = default;
};

// The 'pakt' chunk (header included) for `packets`.
Bytes packetTable(const std::vector<Packet>& packets);

// The 8-byte big-endian value of the 'data' chunk's size field.
Bytes dataChunkSize(std::int64_t packetBytes);

// Where the 'data' chunk's size field and the first packet lie in `file`,
// found by walking the chunks; none when the bytes are not a CAF file or
// have no 'data' chunk.
struct DataChunk {
  std::int64_t sizeFieldOffset = 0;
  std::int64_t packetsOffset = 0;
};
bool findDataChunk(const Bytes& file, DataChunk& found);

}  // namespace tolva::Capture::CafAlacLayout
