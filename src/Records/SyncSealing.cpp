#include "Records/SyncSealing.hpp"

#include "Records/RecordsError.hpp"

#include <zlib.h>

#include <string>

namespace tolva::Records {

namespace {

constexpr std::uint8_t plainForm = 0x00;
constexpr std::uint8_t deflatedForm = 0x01;
// Negative window bits: raw DEFLATE, without zlib's header and checksum.
constexpr int rawWindowBits = -15;

// The raw DEFLATE of `input`, or none when zlib fails.
std::optional<Bytes> deflateRaw(Vault::ByteView input) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, rawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::nullopt;
  Bytes output(deflateBound(&stream, static_cast<uLong>(input.size())) + 1);
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  const int result = deflate(&stream, Z_FINISH);
  const auto written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  output.resize(written);
  return output;
}

Bytes inflateRaw(Vault::ByteView input) {
  z_stream stream{};
  if (inflateInit2(&stream, rawWindowBits) != Z_OK) throw RecordsError::unreadableRecord();
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  Bytes output;
  std::uint8_t chunk[64 * 1024];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    // Z_BUF_ERROR: the input ended before the stream did.
    if ((result != Z_OK && result != Z_STREAM_END) ||
        output.size() + (sizeof chunk - stream.avail_out) > SyncSealing::maxUnpackedBytes) {
      inflateEnd(&stream);
      throw RecordsError::unreadableRecord();
    }
    output.insert(output.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
  }
  const bool trailing = stream.avail_in != 0;
  inflateEnd(&stream);
  if (trailing) throw RecordsError::unreadableRecord();
  return output;
}

}  // namespace

Bytes SyncSealing::sealContext(SyncRecordType type, std::string_view recordName) {
  std::string text(contextLabel);
  text += '|';
  text += TolvaCore::rawValue(type);
  text += '|';
  text += recordName;
  return Bytes(text.begin(), text.end());
}

Bytes SyncSealing::packPayload(Vault::ByteView json) {
  Bytes plaintext;
  if (auto compressed = deflateRaw(json); compressed && compressed->size() < json.size()) {
    plaintext.reserve(compressed->size() + 1);
    plaintext.push_back(deflatedForm);
    plaintext.insert(plaintext.end(), compressed->begin(), compressed->end());
  } else {
    plaintext.reserve(json.size() + 1);
    plaintext.push_back(plainForm);
    plaintext.insert(plaintext.end(), json.begin(), json.end());
  }
  return plaintext;
}

Bytes SyncSealing::unpackPayload(Vault::ByteView plaintext) {
  if (plaintext.empty()) throw RecordsError::unreadableRecord();
  const auto body = plaintext.subspan(1);
  switch (plaintext.front()) {
    case plainForm: return Bytes(body.begin(), body.end());
    case deflatedForm: return inflateRaw(body);
    default: throw RecordsError::unreadableRecord();
  }
}

Bytes SyncSealing::seal(Vault::ByteView json, SyncRecordType type, std::string_view recordName,
                        const Vault::RecordKey& key) {
  return key.seal(packPayload(json), sealContext(type, recordName));
}

Bytes SyncSealing::open(Vault::ByteView sealed, SyncRecordType type, std::string_view recordName,
                        const Vault::RecordKey& key) {
  return unpackPayload(key.open(sealed, sealContext(type, recordName)));
}

}  // namespace tolva::Records
