#include "Capture/AlacSegmentFile.hpp"

#include "Capture/ProtectedFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tolva::Capture {
namespace {

namespace fs = std::filesystem;
using CafAlacLayout::Packet;

[[noreturn]] void throwErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

int createPrivate(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throwErrno("create " + path.string());
  if (::fchmod(fd, 0600) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    throwErrno("protect " + path.string());
  }
  return fd;
}

void writeAll(int fd, const void* bytes, std::size_t size, const fs::path& path) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno("write " + path.string());
    }
    at += n;
    size -= static_cast<std::size_t>(n);
  }
}

void writeAllAt(int fd, const std::vector<std::uint8_t>& bytes, off_t offset, const fs::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno("write " + path.string());
    }
    done += static_cast<std::size_t>(n);
  }
}

std::vector<std::uint8_t> readAll(int fd, std::size_t limit, const fs::path& path) {
  std::vector<std::uint8_t> bytes(limit);
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::pread(fd, bytes.data() + done, limit - done, off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno("read " + path.string());
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

struct LogEntry {
  std::uint8_t bytes[8];
};

LogEntry logEntry(const Packet& packet) {
  LogEntry entry;
  for (int i = 0; i < 4; ++i) {
    entry.bytes[i] = static_cast<std::uint8_t>(packet.bytes >> (8 * i));
    entry.bytes[4 + i] = static_cast<std::uint8_t>(packet.frames >> (8 * i));
  }
  return entry;
}

// The table goes after the last whole packet, then the data size is set and
// the file synced: a file is complete only once it has all three.
void complete(int fd, const CafAlacLayout::DataChunk& data, const std::vector<Packet>& packets,
              const fs::path& path) {
  std::int64_t packetBytes = 0;
  for (const auto& packet : packets) packetBytes += packet.bytes;
  const off_t tableAt = off_t(data.packetsOffset + packetBytes);
  if (::ftruncate(fd, tableAt) != 0) throwErrno("truncate " + path.string());
  writeAllAt(fd, CafAlacLayout::packetTable(packets), tableAt, path);
  writeAllAt(fd, CafAlacLayout::dataChunkSize(packetBytes), off_t(data.sizeFieldOffset), path);
  if (::fsync(fd) != 0) throwErrno("sync " + path.string());
}

}  // namespace

fs::path AlacSegmentFile::packetLogPath(const fs::path& file) {
  return file.parent_path() / (file.filename().string() + ".packets");
}

AlacSegmentFile::AlacSegmentFile(fs::path path) : path_(std::move(path)) {
  pending_.reserve(AlacEncoder::framesPerPacket);
  log_ = createPrivate(packetLogPath(path_));
  try {
    file_ = createPrivate(path_);
    const auto header = CafAlacLayout::header(encoder_.magicCookie());
    if (!CafAlacLayout::findDataChunk(header, data_)) throw std::logic_error("segment header without data chunk");
    writeAll(file_, header.data(), header.size(), path_);
  } catch (...) {
    closeDescriptors();
    throw;
  }
}

AlacSegmentFile::~AlacSegmentFile() { closeDescriptors(); }

void AlacSegmentFile::closeDescriptors() {
  if (file_ >= 0) ::close(file_);
  if (log_ >= 0) ::close(log_);
  file_ = log_ = -1;
}

void AlacSegmentFile::append(const float* samples, std::size_t count) {
  if (broken_ || finished_) throw std::system_error(EIO, std::generic_category(), "segment file closed");
  constexpr auto packetFrames = static_cast<std::size_t>(AlacEncoder::framesPerPacket);
  while (count > 0) {
    if (pending_.empty() && count >= packetFrames) {
      writePacket(samples, packetFrames);
      samples += packetFrames;
      count -= packetFrames;
      frames_ += AlacEncoder::framesPerPacket;
      continue;
    }
    const std::size_t take = std::min(count, packetFrames - pending_.size());
    pending_.insert(pending_.end(), samples, samples + take);
    samples += take;
    count -= take;
    frames_ += static_cast<std::int64_t>(take);
    if (pending_.size() == packetFrames) {
      writePacket(pending_.data(), packetFrames);
      pending_.clear();
    }
  }
}

// The packet goes to the file before its log entry, so the log never names
// bytes that are not there; a packet without its entry is dropped by repair.
void AlacSegmentFile::writePacket(const float* samples, std::size_t count) {
  try {
    encoder_.encode(samples, count, packet_);
    const Packet packet{static_cast<std::uint32_t>(packet_.size()), static_cast<std::uint32_t>(count)};
    writeAll(file_, packet_.data(), packet_.size(), path_);
    const auto entry = logEntry(packet);
    writeAll(log_, entry.bytes, sizeof entry.bytes, packetLogPath(path_));
    packets_.push_back(packet);
  } catch (...) {
    broken_ = true;
    throw;
  }
}

std::int64_t AlacSegmentFile::framesInPackets() const {
  std::int64_t frames = 0;
  for (const auto& packet : packets_) frames += packet.frames;
  return frames;
}

void AlacSegmentFile::finish() {
  if (finished_) return;
  if (!broken_ && !pending_.empty()) {
    writePacket(pending_.data(), pending_.size());
    pending_.clear();
  }
  complete(file_, data_, packets_, path_);
  syncDirectory(path_.parent_path());
  finished_ = true;
  closeDescriptors();
  ::unlink(packetLogPath(path_).c_str());
}

void AlacSegmentFile::discard() {
  closeDescriptors();
  finished_ = true;
  ::unlink(path_.c_str());
  ::unlink(packetLogPath(path_).c_str());
}

bool AlacSegmentFile::repairUnfinished(const fs::path& file) {
  const fs::path logPath = packetLogPath(file);
  const int log = ::open(logPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (log < 0) {
    if (errno == ENOENT) return false;
    throwErrno("open " + logPath.string());
  }
  struct stat logInfo {};
  if (::fstat(log, &logInfo) != 0) {
    ::close(log);
    throwErrno("stat " + logPath.string());
  }
  std::vector<std::uint8_t> entries;
  try {
    entries = readAll(log, static_cast<std::size_t>(logInfo.st_size), logPath);
  } catch (...) {
    ::close(log);
    throw;
  }
  ::close(log);

  if (entries.size() < 8) {
    // A prepared file, or one killed before its first packet (perhaps even
    // before its header), holds no sound: removing it leaves nothing
    // unreadable behind.
    ::unlink(file.c_str());
    ::unlink(logPath.c_str());
    return true;
  }
  // A link planted in the folder would have the repair cut and rewrite
  // whatever it points to: only the folder's own regular file is opened.
  const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throwErrno("open " + file.string());
  try {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throwErrno("stat " + file.string());
    if (!S_ISREG(info.st_mode)) throw std::system_error(EINVAL, std::generic_category(), "not a file: " + file.string());
    CafAlacLayout::DataChunk data;
    const auto head = readAll(fd, std::min<std::size_t>(static_cast<std::size_t>(info.st_size), 4096), file);
    if (!CafAlacLayout::findDataChunk(head, data)) throw std::system_error(EILSEQ, std::generic_category(), "not a segment file: " + file.string());

    // Whole entries only, and only packets whose bytes all reached the file;
    // an entry that is no packet of ours ends the table.
    std::vector<Packet> packets;
    std::int64_t available = std::int64_t(info.st_size) - data.packetsOffset;
    for (std::size_t at = 0; at + 8 <= entries.size(); at += 8) {
      Packet packet{};
      for (int i = 0; i < 4; ++i) {
        packet.bytes |= std::uint32_t(entries[at + i]) << (8 * i);
        packet.frames |= std::uint32_t(entries[at + 4 + i]) << (8 * i);
      }
      const bool fullBefore = packets.empty() || packets.back().frames == AlacEncoder::framesPerPacket;
      if (packet.bytes == 0 || packet.frames == 0 || packet.frames > AlacEncoder::framesPerPacket || !fullBefore ||
          packet.bytes > available)
        break;
      available -= packet.bytes;
      packets.push_back(packet);
    }
    if (packets.empty()) {
      ::close(fd);
      ::unlink(file.c_str());
      ::unlink(logPath.c_str());
      return true;
    }
    complete(fd, data, packets, file);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  ::unlink(logPath.c_str());
  return true;
}

}  // namespace tolva::Capture
