#include "LanguagePacks/PackError.hpp"
#include "LanguagePacks/PackManifest.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tolva::LanguagePacks;
using tolva::TolvaCore::Json;

namespace {

const std::string digest(64, 'a');

PackManifest manifestWith(std::vector<PackManifest::File> files, std::int64_t version = 1) {
  return PackManifest{version, std::move(files)};
}

void expectUnavailable(const PackManifest& manifest, const std::string& label) {
  try {
    manifest.validated();
    ADD_FAILURE() << label << " was accepted";
  } catch (const PackError& error) {
    EXPECT_EQ(error, PackError::unavailable()) << label;
  }
}

void write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

}  // namespace

TEST(PackManifestTest, AcceptsPlainRelativePaths) {
  const std::string accepted[] = {"tokenizer.json", "whisper/model.safetensors", "a/b/c/d.bin", "...", "a..b/x",
                                  "whisper/..config", "מודל/קובץ"};
  for (const auto& path : accepted) {
    const auto manifest = manifestWith({{path, 0, digest}});
    EXPECT_EQ(manifest.validated(), manifest) << path;
  }
}

TEST(PackManifestTest, RefusesPathsThatCouldLeaveThePackFolder) {
  const std::string refused[] = {"",          "/etc/passwd", "whisper/",     "a//b",         ".",
                                 "..",        "a/./b",       "a/../../etc",  "a\\b",         "\\",
                                 "/",         std::string("a\0b", 3),       "a\nb",          "model\x7f",
                                 "tab\there", "c1\xc2\x85" "x"};
  for (const auto& path : refused) expectUnavailable(manifestWith({{path, 1, digest}}), "path \"" + path + "\"");
}

TEST(PackManifestTest, RefusesBadVersionsSizesDigestsAndRepeats) {
  expectUnavailable(manifestWith({{"a", 1, digest}}, 2), "version 2");
  expectUnavailable(manifestWith({}), "no files");
  expectUnavailable(manifestWith({{"a", -1, digest}}), "negative size");
  expectUnavailable(manifestWith({{"a", 1, std::string(63, 'a')}}), "63-character digest");
  expectUnavailable(manifestWith({{"a", 1, std::string(65, 'a')}}), "65-character digest");
  expectUnavailable(manifestWith({{"a", 1, digest}, {"b", 2, digest}, {"a", 3, std::string(64, 'b')}}),
                    "repeated path");
  // "é" written precomposed and as "e" with a combining accent is one path.
  expectUnavailable(manifestWith({{"caf\xc3\xa9", 1, digest}, {"cafe\xcc\x81", 1, digest}}),
                    "canonically equal paths");

  // Only the length of a digest is checked here, counted in characters.
  std::string wide;
  for (int i = 0; i < 64; ++i) wide += "\xd7\x90";  // 64 Hebrew letters, 128 bytes
  EXPECT_NO_THROW(manifestWith({{"a", 0, wide}}).validated());
  EXPECT_NO_THROW(manifestWith({{"a", 0, std::string(64, 'z')}}).validated());
}

TEST(PackManifestTest, TotalBytesAddsUpAndSaturates) {
  EXPECT_EQ(manifestWith({{"a", 5, digest}, {"b", 7, digest}}).totalBytes(), 12);
  EXPECT_EQ(manifestWith({{"a", INT64_MAX, digest}, {"b", 7, digest}}).totalBytes(), INT64_MAX);
}

TEST(PackManifestTest, JsonRequiresEveryKeyAndIgnoresUnknownOnes) {
  const auto manifest = manifestWith({{"whisper/config.json", 42, digest}});
  EXPECT_EQ(PackManifest::fromJson(manifest.toJson()), manifest);
  const auto withExtra = Json::parse(
      R"({"version":1,"note":"x","files":[{"path":"a","bytes":3,"sha256":"s","mode":"x"}]})");
  EXPECT_EQ(PackManifest::fromJson(withExtra), manifestWith({{"a", 3, "s"}}));

  const char* broken[] = {
      R"({"files":[]})",
      R"({"version":1})",
      R"({"version":1,"files":[{"path":"a","bytes":3}]})",
      R"({"version":1,"files":[{"path":"a","sha256":"s"}]})",
      R"({"version":1,"files":[{"bytes":3,"sha256":"s"}]})",
      R"({"version":"1","files":[]})",
      R"({"version":1,"files":{}})",
  };
  for (const char* text : broken)
    EXPECT_THROW(PackManifest::fromJson(Json::parse(text)), tolva::TolvaCore::DecodingError) << text;
}

TEST(PackManifestTest, LocationStaysInsideTheFolderEvenThroughPlantedLinks) {
  const TempFolder temp;
  const fs::path folder = temp.path() / "model";
  fs::create_directories(folder / "whisper");
  fs::create_directories(temp.path() / "outside");
  fs::create_directory_symlink(temp.path() / "outside", folder / "escape");

  EXPECT_EQ((PackManifest::File{"whisper/config.json", 1, digest}.location(folder)),
            folder / "whisper" / "config.json");
  EXPECT_EQ((PackManifest::File{"new/deeper/file", 1, digest}.location(folder)), folder / "new" / "deeper" / "file");
  const fs::path notYetMade = temp.path() / "later" / "";
  EXPECT_EQ((PackManifest::File{"whisper/config.json", 1, digest}.location(notYetMade)),
            notYetMade / "whisper" / "config.json");
  for (const std::string path : {"escape/file", "../outside/file", "/etc/passwd", "a//b"}) {
    try {
      PackManifest::File{path, 1, digest}.location(folder);
      ADD_FAILURE() << path << " was placed";
    } catch (const PackError& error) {
      EXPECT_EQ(error.kind, PackError::Case::unavailable) << path;
    }
  }
}

TEST(PackManifestTest, DigestsAreStreamedLowercaseHex) {
  const TempFolder temp;
  write(temp.path() / "empty", "");
  EXPECT_EQ(PackManifest::sha256(temp.path() / "empty"),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  write(temp.path() / "abc", "abc");
  EXPECT_EQ(PackManifest::sha256(temp.path() / "abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 4 MiB + 1 bytes of 'a' reach a second block; the digest of the whole
  // content was taken with `head -c 4194305 /dev/zero | tr '\0' a | sha256sum`.
  write(temp.path() / "large", std::string(4 * 1024 * 1024 + 1, 'a'));
  EXPECT_EQ(PackManifest::sha256(temp.path() / "large"),
            "acd560a1e1d523c090ab93aed616d154b7b5e8206a153cced729d83f2c7dcfc3");
  EXPECT_THROW(PackManifest::sha256(temp.path() / "missing"), fs::filesystem_error);
  EXPECT_THROW(PackManifest::sha256(temp.path()), fs::filesystem_error);
}

TEST(PackManifestTest, DescribesTheVisibleFilesOfAFolder) {
  const TempFolder temp;
  const fs::path folder = temp.path() / "pack";
  write(folder / "manifest.json", "{}");
  write(folder / ".hidden", "secret");
  write(folder / ".cache" / "inside", "skip me");
  write(folder / "top.bin", "abc");
  write(folder / "whisper" / "config.json", "");
  write(folder / "whisper" / "manifest.json", "abc");
  fs::create_symlink(folder / "top.bin", folder / "link.bin");

  const auto manifest = PackManifest::describingFolder(folder);
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  const std::string empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
  EXPECT_EQ(manifest, manifestWith({{"top.bin", 3, abc},
                                    {"whisper/config.json", 0, empty},
                                    {"whisper/manifest.json", 3, abc}}));
  EXPECT_EQ(manifest.validated(), manifest);
  EXPECT_THROW(PackManifest::describingFolder(temp.path() / "missing"), PackError);
}
