#include "Capture/SegmentFileWriter.hpp"

#include "Capture/ProtectedFiles.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/Precondition.hpp"

#include <limits>

namespace tolva::Capture {

SegmentFileWriter::SegmentFileWriter(std::filesystem::path directory, std::shared_ptr<const SegmentFileGate> gate)
    : directory_(std::move(directory)), gate_(std::move(gate)) {
  AlacEncoder probe;  // fails now, not at the first block, when there is no encoder
}

SegmentFileWriter::~SegmentFileWriter() {
  try {
    closeCurrent();
  } catch (...) {
    // Left unfinished, the file is rebuilt from its packet log by recovery.
  }
  discardPrepared();
}

SegmentFileWriter::OpenFile SegmentFileWriter::makeFile(const std::string& name) const {
  const auto url = directory_ / TolvaCore::requirePlainPathComponent(name);
  OpenFile file{name, url, std::make_unique<AlacSegmentFile>(url)};
  protectFile(url);
  return file;
}

void SegmentFileWriter::beginFile(const std::string& name) {
  try {
    closeCurrent();
  } catch (...) {
    // Left unfinished, the file is rebuilt from its packet log by recovery.
  }
  if (prepared_ && prepared_->name == name) {
    current_ = std::move(prepared_);
    prepared_.reset();
  } else {
    current_ = makeFile(name);
  }
  framesInOpenFile_ = 0;
}

void SegmentFileWriter::write(const float* samples, std::int64_t count) {
  if (!current_ || count <= 0) return;
  TolvaCore::precondition(count <= std::numeric_limits<std::uint32_t>::max(), "too many frames in one write");
  current_->file->append(samples, static_cast<std::size_t>(count));
  framesInOpenFile_ += count;
}

void SegmentFileWriter::prepareFile(const std::string& name) {
  if (prepared_ && prepared_->name == name) return;
  discardPrepared();
  prepared_ = makeFile(name);
}

void SegmentFileWriter::discardPrepared() {
  if (!prepared_) return;
  auto file = std::move(prepared_->file);
  prepared_.reset();
  file->discard();
}

std::int64_t SegmentFileWriter::closeCurrent() {
  if (!current_) return 0;
  auto file = std::move(current_->file);
  current_.reset();
  file->finish();
  return file->framesInPackets();
}

}  // namespace tolva::Capture
