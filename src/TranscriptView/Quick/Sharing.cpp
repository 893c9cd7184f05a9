#include "Sharing.hpp"

#include "ReviewUI/ReviewStrings.hpp"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace tolva::TranscriptView {

namespace fs = std::filesystem;

namespace {

QString qt(std::string_view key) { return QString::fromStdString(ReviewUI::localized(key)); }

std::optional<Sharing::Way> wayOf(const QString& way) {
  if (way == "save") return Sharing::Way::saveCopy;
  if (way == "copy") return Sharing::Way::copy;
  if (way == "open") return Sharing::Way::openWith;
  return std::nullopt;
}

// The name the audit log keeps for the way an item left.
std::string recipient(Sharing::Way way) {
  switch (way) {
    case Sharing::Way::saveCopy: return "Save a copy";
    case Sharing::Way::copy: return "Copy";
    case Sharing::Way::openWith: break;
  }
  return "Open with";
}

// Writes `bytes` to `path` readable by the user alone, replacing a file there.
bool writePrivately(const fs::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && written == bytes.size();
}

std::optional<std::string> contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The local file a save dialog answered: a file URL, or an absolute path
// without a scheme, which Qt's own dialog gives for a typed name. A "?" or
// "#" in such a path would have cut the name short, so it is refused.
std::optional<fs::path> localFile(const QUrl& url) {
  QString path;
  if (url.isLocalFile()) path = url.toLocalFile();
  else if (url.scheme().isEmpty() && url.host().isEmpty() && !url.hasQuery() && !url.hasFragment())
    path = url.path(QUrl::FullyDecoded);
  if (!path.startsWith('/') || path.startsWith(QStringLiteral("//"))) return std::nullopt;
  return fs::path(path.toStdString());
}

// The user's documents folder; home when there is none.
QString documentsFolder() {
  const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

Sharing::Sharing(TranscriptSession& session, fs::path privateFolder, Opener opener, std::string locale,
                 QObject* parent)
    : QObject(parent), session_(session), privateFolder_(std::move(privateFolder)), opener_(std::move(opener)),
      locale_(std::move(locale)), saveFolder_(QUrl::fromLocalFile(documentsFolder())) {}

void Sharing::shareTranscript(const QString& way) {
  const auto chosen = wayOf(way);
  const auto text = session_.plainText(locale_);
  if (!chosen || !text) return;
  share({*text, std::nullopt}, *chosen);
}

void Sharing::shareRecording(const QString& way) {
  const auto chosen = wayOf(way);
  if (!chosen || isExporting_) return;
  if (!session_.isAudioReady()) {
    setNotice(qt("The recording is no longer on this computer"),
              qt("Only the transcript is kept, so there is no sound to export."));
    return;
  }
  session_.playback().pause();
  isExporting_ = true;
  emit exportingChanged();
  session_.exportRecording([this, way = *chosen](std::optional<fs::path> file) {
    isExporting_ = false;
    emit exportingChanged();
    if (!file) return noticeFailure(true);
    share({std::nullopt, *file}, way);
  });
}

void Sharing::share(Item item, Way way) {
  switch (way) {
    case Way::saveCopy: {
      const auto name = item.file ? QString::fromStdString(item.file->filename().string()) : QStringLiteral("Transcript.txt");
      pending_ = std::move(item);
      const auto folder = documentsFolder();
      saveFolder_ = QUrl::fromLocalFile(folder);
      suggestedFile_ = QUrl::fromLocalFile(QDir(folder).filePath(name));
      // Also when unchanged, so the dialog drops the name it was given last.
      emit destinationChanged();
      emit chooseDestination(name);
      return;
    }
    case Way::copy: {
      auto* data = new QMimeData;
      if (item.file) data->setUrls({QUrl::fromLocalFile(QString::fromStdString(item.file->string()))});
      else data->setText(QString::fromStdString(*item.text));
      QGuiApplication::clipboard()->setMimeData(data);
      return finish(item, way);
    }
    case Way::openWith: {
      const auto file = item.file ? item.file : writeTranscript(*item.text);
      if (!file || !opener_ || !opener_(QUrl::fromLocalFile(QString::fromStdString(file->string())))) return;
      return finish(item, way);
    }
  }
}

void Sharing::saveTo(const QUrl& destination) {
  if (!pending_) return;
  const auto item = std::move(*pending_);
  pending_.reset();
  const auto file = localFile(destination);
  const auto bytes = item.file ? contents(*item.file) : item.text;
  if (!file || !bytes || !writePrivately(*file, *bytes)) return noticeFailure(item.isRecording());
  finish(item, Way::saveCopy);
}

void Sharing::finish(const Item& item, Way way) {
  session_.noteExport(recipient(way), item.isRecording());
  emit shared();
}

void Sharing::noticeFailure(bool isRecording) {
  setNotice(qt(isRecording ? "The recording could not be exported" : "The transcript could not be exported"),
            qt("Try again."));
}

void Sharing::dismissNotice() { setNotice({}, {}); }

void Sharing::setNotice(const QString& title, const QString& detail) {
  notice_ = title;
  noticeDetail_ = detail;
  emit noticeChanged();
}

std::optional<fs::path> Sharing::writeTranscript(const std::string& text) const {
  if (privateFolder_.empty()) return std::nullopt;
  std::error_code error;
  fs::create_directories(privateFolder_, error);
  fs::permissions(privateFolder_, fs::perms::owner_all, error);
  if (error) return std::nullopt;
  const auto file = privateFolder_ / "Transcript.txt";
  if (!writePrivately(file, text)) return std::nullopt;
  return file;
}

QString Sharing::saveLabel() const { return qt("Save"); }

}  // namespace tolva::TranscriptView
