#include "Records/RecordsStore.hpp"
#include "Records/SyncPayloads/EditSyncPayload.hpp"
#include "Records/SyncPayloads/FolderSyncPayload.hpp"
#include "Records/SyncPayloads/LogEntrySyncPayload.hpp"
#include "Records/SyncPayloads/ProfileSyncPayload.hpp"
#include "Records/SyncPayloads/RecordingSyncPayload.hpp"
#include "Records/SyncPayloads/TombstoneSyncPayload.hpp"
#include "Records/SyncPayloads/TranscriptSyncPayload.hpp"
#include "Records/SyncPeek.hpp"
#include "Records/SyncSealing.hpp"
#include "Vault/VaultError.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <limits>

namespace tolva::Records {
namespace {

using TolvaCore::Date;
using TolvaCore::Json;
using TolvaCore::Uuid;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes encoded(const Json& json) {
  const auto text = TolvaCore::dumpCompact(json);
  return Bytes(text.begin(), text.end());
}

Bytes deflated(const Bytes& input) {
  z_stream stream{};
  deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  Bytes output(deflateBound(&stream, input.size()));
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  deflate(&stream, Z_FINISH);
  output.resize(stream.total_out);
  deflateEnd(&stream);
  return output;
}

bool isUnreadable(const std::function<void()>& action) {
  try {
    action();
  } catch (const RecordsError& error) {
    return error == RecordsError::unreadableRecord();
  }
  return false;
}

TEST(SyncSealingTest, PacksCompressedOnlyWhenStrictlyShorter) {
  EXPECT_EQ(SyncSealing::packPayload({}), Bytes{0x00});
  EXPECT_EQ(SyncSealing::unpackPayload(Bytes{0x00}), Bytes{});
  const Bytes tiny = bytesOf("{}");
  EXPECT_EQ(SyncSealing::packPayload(tiny), (Bytes{0x00, '{', '}'}));
  const Bytes repetitive = bytesOf(std::string(4000, 'a'));
  const auto packed = SyncSealing::packPayload(repetitive);
  EXPECT_EQ(packed.front(), 0x01);
  EXPECT_LT(packed.size(), repetitive.size());
  EXPECT_EQ(SyncSealing::unpackPayload(packed), repetitive);
}

TEST(SyncSealingTest, RefusesWhatIsNotAPackedPayload) {
  const Bytes cases[] = {{}, {0x02, '{', '}'}, {0x01, 0xFF, 0xFF, 0xFF, 0xFF}, {0x01}};
  for (const auto& plaintext : cases)
    EXPECT_TRUE(isUnreadable([&] { SyncSealing::unpackPayload(plaintext); })) << plaintext.size();
  auto cut = SyncSealing::packPayload(bytesOf(std::string(4000, 'b')));
  cut.resize(cut.size() / 2);
  EXPECT_TRUE(isUnreadable([&] { SyncSealing::unpackPayload(cut); }));
}

TEST(SyncSealingTest, StopsInflatingPastTheLimit) {
  const Bytes bomb(SyncSealing::maxUnpackedBytes + 1, 0);
  Bytes plaintext{0x01};
  const auto body = deflated(bomb);
  plaintext.insert(plaintext.end(), body.begin(), body.end());
  EXPECT_TRUE(isUnreadable([&] { SyncSealing::unpackPayload(plaintext); }));
}

TEST(SyncSealingTest, ContextNamesTheTypeAndTheRecord) {
  const auto context = SyncSealing::sealContext(SyncRecordType::logEntry, "N");
  EXPECT_EQ(std::string(context.begin(), context.end()), std::string(SyncSealing::contextLabel) + "|LogEntry|N");
}

TEST(SyncSealingTest, SealedPayloadOpensOnlyAsTheRecordItWasSealedFor) {
  const auto key = Vault::LibraryKey::generate().recordKey();
  const auto sealed = SyncSealing::seal(bytesOf("{\"a\":1}"), SyncRecordType::recording, "name", key);
  EXPECT_EQ(SyncSealing::open(sealed, SyncRecordType::recording, "name", key), bytesOf("{\"a\":1}"));
  EXPECT_THROW(SyncSealing::open(sealed, SyncRecordType::transcript, "name", key), Vault::VaultError);
  EXPECT_THROW(SyncSealing::open(sealed, SyncRecordType::recording, "other", key), Vault::VaultError);
  EXPECT_THROW(SyncSealing::open(sealed, SyncRecordType::recording, "name", Vault::LibraryKey::generate().recordKey()),
               Vault::VaultError);
}

// Every payload type goes through seal, peek and open unchanged.
class PayloadRoundTripTest : public ::testing::Test {
 protected:
  Vault::LibraryKey libraryKey = Vault::LibraryKey::generate();
  Uuid author = Uuid::random();

  template <class Payload>
  SealedSyncRecord sealed(SyncRecordType type, const Payload& payload, std::int64_t version = 1) {
    const auto name = libraryKey.recordKey().recordName(TolvaCore::rawValue(type), Uuid::random());
    return {type, name, version,
            SyncSealing::seal(RecordsStore::encodePayload(payload), type, name, libraryKey.recordKey())};
  }

  template <class Payload>
  Json reopened(const SealedSyncRecord& record) {
    const auto json = SyncSealing::open(record.payload, record.type, record.name, libraryKey.recordKey());
    return RecordsStore::decodePayload<Payload>(json).toJson();
  }
};

TEST_F(PayloadRoundTripTest, MutablePayloadsNameTheirAuthor) {
  FolderDetails details{"P-7", "Dana", TolvaCore::LanguageCode{"he"}, {}, "notes", std::nullopt};
  const FolderSyncPayload folder{Uuid::random(), "general", Date{10}, Bytes(60, 7), details, Date{11}, author};
  const auto folderRecord = sealed(SyncRecordType::folder, folder, 3);
  EXPECT_EQ(SyncPeek::author(folderRecord, libraryKey), author);
  EXPECT_EQ(reopened<FolderSyncPayload>(folderRecord), folder.toJson());

  SessionDetails sessionDetails;
  sessionDetails.language = TolvaCore::LanguageCode{"en"};
  sessionDetails.title = "T";
  const RecordingSyncPayload recording{Uuid::random(), Uuid::random(), Date{1}, "conversation", 61.5,
                                       Date{2}, std::nullopt, Date{3}, Bytes(60, 1), sessionDetails,
                                       bytesOf("{}"), author,
                                       std::vector<SoundPartPayload>{{{0, "a.caf", 0, 10, Bytes(32, 1)}, true}},
                                       Date{4}, author};
  const auto recordingRecord = sealed(SyncRecordType::recording, recording, 3);
  EXPECT_EQ(SyncPeek::author(recordingRecord, libraryKey), author);
  EXPECT_EQ(reopened<RecordingSyncPayload>(recordingRecord), recording.toJson());

  const TranscriptSyncPayload transcript{Uuid::random(), bytesOf("{\"segments\":[]}"), std::nullopt, Date{5}, author};
  const auto transcriptRecord = sealed(SyncRecordType::transcript, transcript);
  EXPECT_EQ(SyncPeek::author(transcriptRecord, libraryKey), author);
  EXPECT_EQ(reopened<TranscriptSyncPayload>(transcriptRecord), transcript.toJson());

  const TranscriptEdit madeEdit{Uuid::random(), 3, Date{5}, {EditAction::SetText{Uuid::random(), "fixed"}}, std::nullopt};
  const EditSyncPayload edit{Uuid::random(), madeEdit, Date{6}, author, "{}"};
  const auto editRecord = sealed(SyncRecordType::edit, edit);
  EXPECT_EQ(SyncPeek::author(editRecord, libraryKey), author);
  EXPECT_EQ(reopened<EditSyncPayload>(editRecord), edit.toJson());

  const ProfileSyncPayload profile{TolvaCore::LanguageCode{"he"}, Date{7}, {{"theme", "dark"}},
                                   std::vector<float>{0.5f, std::numeric_limits<float>::infinity(), NAN},
                                   Date{8}, Date{9}, author};
  const auto profileRecord = sealed(SyncRecordType::profile, profile);
  EXPECT_EQ(SyncPeek::author(profileRecord, libraryKey), author);
  const auto profileJson = reopened<ProfileSyncPayload>(profileRecord);
  EXPECT_EQ(profileJson["voiceEmbedding"], (Json{0.5, "+inf", "nan"}));

  const SyncDevice device{author, "Desk", "Mac", SyncDeviceTier::transcribes, true, Date{12}};
  const auto deviceRecord = sealed(SyncRecordType::device, device);
  EXPECT_EQ(SyncPeek::author(deviceRecord, libraryKey), author);
  EXPECT_EQ(SyncPeek::device(deviceRecord, libraryKey), device);
}

TEST_F(PayloadRoundTripTest, LogEntriesAndTombstonesHaveNoAuthor) {
  AuditDetails details;
  details.note = "n";
  const LogEntrySyncPayload entry{Uuid::random(), Date{1}, "exported", Uuid::random(), std::nullopt, details};
  const auto entryRecord = sealed(SyncRecordType::logEntry, entry);
  EXPECT_FALSE(SyncPeek::author(entryRecord, libraryKey));
  EXPECT_EQ(reopened<LogEntrySyncPayload>(entryRecord), entry.toJson());

  const TombstoneSyncPayload tombstone{Uuid::random(), "recording", Date{2}};
  const auto tombstoneRecord = sealed(SyncRecordType::tombstone, tombstone);
  EXPECT_FALSE(SyncPeek::author(tombstoneRecord, libraryKey));
  EXPECT_EQ(reopened<TombstoneSyncPayload>(tombstoneRecord), tombstone.toJson());
}

TEST_F(PayloadRoundTripTest, PeekAnswersNothingForWhatItMustNotOrCannotRead) {
  const SyncDevice device{author, "Desk", "Mac", SyncDeviceTier::transcribes, false, Date{12}};
  auto newer = sealed(SyncRecordType::device, device, 4);
  EXPECT_FALSE(SyncPeek::device(newer, libraryKey));
  EXPECT_FALSE(SyncPeek::author(newer, libraryKey));
  auto asFolder = sealed(SyncRecordType::device, device);
  asFolder.type = SyncRecordType::folder;
  EXPECT_FALSE(SyncPeek::device(asFolder, libraryKey));
  const auto current = sealed(SyncRecordType::device, device);
  EXPECT_FALSE(SyncPeek::device(current, Vault::LibraryKey::generate()));
  auto altered = current;
  altered.payload.back() ^= 1;
  EXPECT_FALSE(SyncPeek::author(altered, libraryKey));
}

TEST(SyncPayloadCodingTest, AbsentOptionalsAreLeftOutAndReadBack) {
  SessionDetails details;
  details.language = TolvaCore::LanguageCode{"he"};
  const RecordingSyncPayload bare{Uuid::random(), Uuid::random(), Date{1}, "session", 2, std::nullopt, std::nullopt,
                                  Date{3}, Bytes{1}, details, std::nullopt, std::nullopt, std::nullopt, Date{4},
                                  Uuid::random()};
  auto json = bare.toJson();
  for (const char* key : {"verifiedAt", "audioDestroyedAt", "manifest", "originDevice", "sound"})
    EXPECT_FALSE(json.contains(key)) << key;
  EXPECT_EQ(json["id"], bare.id.text());
  EXPECT_TRUE(json["wrappedKey"].is_string());
  json["sound"] = nullptr;
  json["fromANewerProgram"] = true;
  const auto read = RecordsStore::decodePayload<RecordingSyncPayload>(encoded(json));
  EXPECT_FALSE(read.sound);
  EXPECT_FALSE(read.verifiedAt);
  EXPECT_FALSE(read.manifest);
}

TEST(SyncPayloadCodingTest, AMissingRequiredKeyFailsTheWholePayload) {
  const FolderSyncPayload folder{Uuid::random(), "patient", Date{1}, Bytes{1}, {}, Date{2}, Uuid::random()};
  auto json = folder.toJson();
  json.erase("modifiedBy");
  EXPECT_TRUE(isUnreadable([&] { RecordsStore::decodePayload<FolderSyncPayload>(encoded(json)); }));
  const TranscriptSyncPayload transcript{Uuid::random(), Bytes{1}, std::nullopt, Date{1}, Uuid::random()};
  auto noQuality = transcript.toJson();
  EXPECT_FALSE(RecordsStore::decodePayload<TranscriptSyncPayload>(encoded(noQuality)).quality);
  noQuality.erase("transcript");
  EXPECT_TRUE(
      isUnreadable([&] { RecordsStore::decodePayload<TranscriptSyncPayload>(encoded(noQuality)); }));
}

}  // namespace
}  // namespace tolva::Records
