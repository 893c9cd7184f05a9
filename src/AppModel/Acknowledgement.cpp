#include "AppModel/Acknowledgement.hpp"

#include <array>
#include <fstream>
#include <utility>

namespace tolva::AppModel {

namespace {

using Licence = Acknowledgement::Licence;

struct LicenceText {
  Licence licence;
  std::string_view name;
  std::string_view link;
};

constexpr std::array<LicenceText, 10> licences{{
    {Licence::mit, "MIT License", "https://opensource.org/license/mit"},
    {Licence::apache2, "Apache License 2.0", "https://www.apache.org/licenses/LICENSE-2.0"},
    {Licence::ccBy4, "Creative Commons Attribution 4.0 International (CC BY 4.0)",
     "https://creativecommons.org/licenses/by/4.0/"},
    {Licence::bsd3, "BSD 3-Clause License", "https://opensource.org/license/bsd-3-clause"},
    {Licence::lgpl21, "GNU Lesser General Public License 2.1", "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html"},
    {Licence::lgpl3, "GNU Lesser General Public License 3.0", "https://www.gnu.org/licenses/lgpl-3.0.html"},
    {Licence::publicDomain, "Public Domain", "https://www.sqlite.org/copyright.html"},
    {Licence::unicode, "Unicode License v3", "https://www.unicode.org/license.txt"},
    {Licence::curl, "curl License", "https://curl.se/docs/copyright.html"},
    {Licence::zlib, "zlib License", "https://zlib.net/zlib_license.html"},
}};

const LicenceText& textOf(Licence licence) {
  for (const auto& text : licences)
    if (text.licence == licence) return text;
  return licences.front();
}

bool isContinuation(const std::string& line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A library shipped with the application, its notice read from its package.
Acknowledgement library(std::string name, std::string role, const char* package, Licence licence, std::string link) {
  const auto notice = debianCopyrightNotice(std::filesystem::path("/usr/share/doc") / package / "copyright");
  return {std::move(name), std::move(role), notice.value_or("Copyright the " + std::string(package) + " authors"),
          licence, {std::move(link)}};
}

std::vector<Acknowledgement> builtIn() {
  std::vector<Acknowledgement> all{
      {"Whisper", "Speech recognition model", "Copyright (c) 2022 OpenAI", Licence::mit,
       {"https://github.com/openai/whisper"}},
      {"Whisper tokenizer", "The model's vocabulary files",
       "Tokenizer files of OpenAI's Whisper models, used without change.", Licence::apache2,
       {"https://huggingface.co/openai/whisper-large-v3"}},
      {"Silero VAD", "Finds where speech is in a recording", "Copyright (c) 2020-present Silero Team",
       Licence::mit, {"https://github.com/snakers4/silero-vad"}},
      {"Speaker diarization models", "Tell the speakers of a recording apart",
       "The pyannote community speaker-diarization pipeline's segmentation model and the WeSpeaker ResNet34 "
       "speaker embedding, read in their published form.\n"
       "Bredin, H. (2023). pyannote.audio 2.1 speaker diarization pipeline: principle, benchmark, and recipe. "
       "Proc. Interspeech 2023.\n"
       "Plaquet, A., Bredin, H. (2023). Powerset multi-class cross entropy loss for neural speaker diarization. "
       "Proc. Interspeech 2023.\n"
       "Wang, H. et al. (2023). WeSpeaker: A research and production oriented speaker embedding learning toolkit. "
       "Proc. ICASSP 2023.",
       Licence::ccBy4,
       {"https://huggingface.co/pyannote/speaker-diarization-community-1",
        "https://huggingface.co/pyannote/segmentation-3.0", "https://github.com/wenet-e2e/wespeaker"}},
  };
  const std::array<Acknowledgement, 13> libraries{
      library("SQLite", "The encrypted database of records", "libsqlite3-0", Licence::publicDomain,
              "https://sqlite.org"),
      library("OpenSSL", "Encrypts the library", "libssl3", Licence::apache2, "https://www.openssl.org"),
      library("Qt", "The application's windows", "libqt6core6", Licence::lgpl3, "https://www.qt.io"),
      library("FFmpeg", "Reads and writes sound files", "libavcodec59", Licence::lgpl21, "https://ffmpeg.org"),
      library("libsndfile", "Reads and writes sound files", "libsndfile1", Licence::lgpl21,
              "https://libsndfile.github.io/libsndfile/"),
      library("OpenBLAS", "Runs the speech models", "libopenblas0", Licence::bsd3, "https://www.openblas.net"),
      library("ICU", "Reads and orders text in every language", "libicu72", Licence::unicode, "https://icu.unicode.org"),
      library("libcurl", "Downloads language packs", "libcurl4", Licence::curl, "https://curl.se"),
      library("libsoxr", "Changes the rate of recorded sound", "libsoxr0", Licence::lgpl21,
              "https://sourceforge.net/projects/soxr/"),
      library("libqrencode", "Draws pairing codes", "libqrencode4", Licence::lgpl21, "https://fukuchi.org/works/qrencode/"),
      library("libsecret", "Keeps the library's key in the keyring", "libsecret-1-0", Licence::lgpl21,
              "https://gitlab.gnome.org/GNOME/libsecret"),
      library("Protocol Buffers", "Reads the speech models' files", "libprotobuf32", Licence::bsd3,
              "https://protobuf.dev"),
      library("zlib", "Compresses transcripts", "zlib1g", Licence::zlib, "https://zlib.net"),
  };
  all.insert(all.end(), libraries.begin(), libraries.end());
  return all;
}

}  // namespace

const std::vector<Acknowledgement>& Acknowledgement::all() {
  static const std::vector<Acknowledgement> list = builtIn();
  return list;
}

std::string_view Acknowledgement::displayName(Licence licence) { return textOf(licence).name; }

std::string_view Acknowledgement::licenceLink(Licence licence) { return textOf(licence).link; }

std::optional<Acknowledgement::Licence> Acknowledgement::licenceNamed(std::string_view name) {
  for (const auto& text : licences)
    if (text.name == name) return text.licence;
  return std::nullopt;
}

std::optional<std::string> debianCopyrightNotice(const std::filesystem::path& copyrightFile) {
  std::ifstream file(copyrightFile);
  if (!file) return std::nullopt;
  std::string line, notice;
  bool inAllFiles = false, inCopyright = false;
  while (std::getline(file, line)) {
    if (line.empty()) {
      if (!notice.empty()) break;  // the paragraph ended
      inAllFiles = inCopyright = false;
      continue;
    }
    if (line.starts_with("Files:")) inAllFiles = trimmed(std::string_view(line).substr(6)) == "*";
    if (!inAllFiles) continue;
    if (line.starts_with("Copyright:")) {
      inCopyright = true;
      line = line.substr(10);
    } else if (!isContinuation(line)) {
      inCopyright = false;
    }
    if (!inCopyright) continue;
    if (const auto piece = trimmed(line); !piece.empty()) notice += (notice.empty() ? "" : "\n") + piece;
  }
  if (notice.empty()) return std::nullopt;
  return notice;
}

}  // namespace tolva::AppModel
