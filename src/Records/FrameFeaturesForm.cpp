// The stored form of frame features: little-endian binary, not JSON.
#include "Records/RecordsStore.hpp"

#include <bit>
#include <cstring>

namespace tolva::Records {

namespace {

constexpr std::size_t headerBytes = 24;
constexpr std::uint8_t trackPayloadVersion = 2;

void putLittleEndian(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t readLittleEndian(const std::uint8_t* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t{in[i]} << (8 * i);
  return value;
}

void putFloats(Bytes& out, const std::vector<float>& values) {
  for (const float value : values) putLittleEndian(out, std::bit_cast<std::uint32_t>(value), 4);
}

std::vector<float> readFloats(const std::uint8_t* in, std::size_t count) {
  std::vector<float> values(count);
  for (std::size_t i = 0; i < count; ++i)
    values[i] = std::bit_cast<float>(static_cast<std::uint32_t>(readLittleEndian(in + 4 * i, 4)));
  return values;
}

}  // namespace

Bytes RecordsStore::encodeFrameFeatures(const TolvaCore::FrameFeatures& features,
                                        std::optional<TolvaCore::RecordingTrackRole> track) {
  Bytes out;
  out.reserve(2 + headerBytes + 4 * (features.energyDB.size() + features.speechProbability.size()));
  if (track) {
    out.push_back(trackPayloadVersion);
    out.push_back(*track == TolvaCore::RecordingTrackRole::microphone ? 0 : 1);
  }
  putLittleEndian(out, static_cast<std::uint64_t>(features.hopTicks), 8);
  putLittleEndian(out, features.energyDB.size(), 8);
  putLittleEndian(out, features.speechProbability.size(), 8);
  putFloats(out, features.energyDB);
  putFloats(out, features.speechProbability);
  return out;
}

TolvaCore::FrameFeatures RecordsStore::decodeFrameFeatures(Vault::ByteView bytes) {
  // A body is always a multiple of four bytes long, so two more mark a header.
  if (bytes.size() % 4 == 2) {
    if (bytes[0] != trackPayloadVersion) throw RecordsError::unreadableRecord();
    bytes = bytes.subspan(2);
  }
  if (bytes.size() < headerBytes) throw RecordsError::unreadableRecord();
  const auto hop = static_cast<std::int64_t>(readLittleEndian(bytes.data(), 8));
  const auto energyCount = static_cast<std::int64_t>(readLittleEndian(bytes.data() + 8, 8));
  const auto probabilityCount = static_cast<std::int64_t>(readLittleEndian(bytes.data() + 16, 8));
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (energyCount < 0 || energyCount > size || probabilityCount < 0 || probabilityCount > size ||
      size != static_cast<std::int64_t>(headerBytes) + 4 * (energyCount + probabilityCount))
    throw RecordsError::unreadableRecord();
  const auto* body = bytes.data() + headerBytes;
  TolvaCore::FrameFeatures features;
  features.hopTicks = hop;
  features.energyDB = readFloats(body, static_cast<std::size_t>(energyCount));
  features.speechProbability =
      readFloats(body + 4 * energyCount, static_cast<std::size_t>(probabilityCount));
  return features;
}

}  // namespace tolva::Records
