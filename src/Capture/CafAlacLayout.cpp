#include "Capture/CafAlacLayout.hpp"

#include "Capture/AlacEncoder.hpp"
#include "Capture/RecordingFormat.hpp"

#include <bit>
#include <cstring>
#include <string_view>

namespace tolva::Capture::CafAlacLayout {
namespace {

void bigEndian(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void tag(Bytes& out, std::string_view fourChars) { out.insert(out.end(), fourChars.begin(), fourChars.end()); }

void chunkHeader(Bytes& out, std::string_view type, std::int64_t size) {
  tag(out, type);
  bigEndian(out, static_cast<std::uint64_t>(size), 8);
}

// Packet sizes in the table are unsigned integers of 7-bit groups, most
// significant group first, every byte but the last with its top bit set.
void variableLength(Bytes& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(groups[--count] | 0x80);
  out.push_back(groups[0]);
}

std::uint64_t readBigEndian(const Bytes& in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | in[at + i];
  return value;
}

constexpr std::uint32_t alac24BitSource = 3;  // kAppleLosslessFormatFlag_24BitSourceData

}  // namespace

Bytes header(const Bytes& cookie) {
  Bytes out;
  tag(out, "caff");
  bigEndian(out, 1, 2);  // version
  bigEndian(out, 0, 2);  // flags
  chunkHeader(out, "desc", 32);
  const auto& settings = RecordingFormat::fileSettings;
  bigEndian(out, std::bit_cast<std::uint64_t>(settings.sampleRate), 8);
  tag(out, settings.formatID);
  bigEndian(out, alac24BitSource, 4);
  bigEndian(out, 0, 4);  // bytes per packet: variable
  bigEndian(out, AlacEncoder::framesPerPacket, 4);
  bigEndian(out, std::uint64_t(settings.numberOfChannels), 4);
  bigEndian(out, 0, 4);  // bits per channel: not fixed for a compressed format
  chunkHeader(out, "kuki", static_cast<std::int64_t>(cookie.size()));
  out.insert(out.end(), cookie.begin(), cookie.end());
  chunkHeader(out, "data", -1);
  bigEndian(out, 0, 4);  // edit count
  return out;
}

Bytes packetTable(const std::vector<Packet>& packets) {
  Bytes body;
  std::int64_t validFrames = 0;
  for (const auto& packet : packets) validFrames += packet.frames;
  const auto packetCount = static_cast<std::int64_t>(packets.size());
  bigEndian(body, static_cast<std::uint64_t>(packetCount), 8);
  bigEndian(body, static_cast<std::uint64_t>(validFrames), 8);
  bigEndian(body, 0, 4);  // priming frames
  bigEndian(body, static_cast<std::uint32_t>(packetCount * AlacEncoder::framesPerPacket - validFrames), 4);
  for (const auto& packet : packets) variableLength(body, packet.bytes);
  Bytes out;
  chunkHeader(out, "pakt", static_cast<std::int64_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes dataChunkSize(std::int64_t packetBytes) {
  Bytes out;
  bigEndian(out, static_cast<std::uint64_t>(packetBytes + 4), 8);  // the edit count belongs to the chunk
  return out;
}

bool findDataChunk(const Bytes& file, DataChunk& found) {
  if (file.size() < 8 || std::memcmp(file.data(), "caff", 4) != 0) return false;
  std::size_t at = 8;
  while (at + 12 <= file.size()) {
    const bool isData = std::memcmp(file.data() + at, "data", 4) == 0;
    const auto size = static_cast<std::int64_t>(readBigEndian(file, at + 4, 8));
    if (isData) {
      if (at + 16 > file.size()) return false;
      found.sizeFieldOffset = static_cast<std::int64_t>(at + 4);
      found.packetsOffset = static_cast<std::int64_t>(at + 16);
      return true;
    }
    if (size < 0 || static_cast<std::uint64_t>(size) > file.size() - at - 12) return false;
    at += 12 + static_cast<std::size_t>(size);
  }
  return false;
}

}  // namespace tolva::Capture::CafAlacLayout
