#include "Capture/RecordingPipeline.hpp"

#include "Capture/ProtectedFiles.hpp"
#include "Capture/RecordingFormat.hpp"

#include <system_error>

namespace tolva::Capture {

using TolvaCore::RecordingSegment;

namespace {

std::int64_t platformCode(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::system_error& systemError) {
    return systemError.code().value();
  } catch (...) {
    return 0;
  }
}

RecordingSegment segmentOf(const std::string& fileName, TolvaCore::Ticks startTick, std::int64_t frames) {
  return RecordingSegment{fileName, startTick, frames, RecordingFormat::sampleRate, frames};
}

}  // namespace

RecordingPipeline::RecordingPipeline(const RecorderConfiguration& configuration, TolvaCore::Date startedAt,
                                     std::optional<TolvaCore::RecordingTrackRole> role,
                                     std::shared_ptr<const SegmentFileGate> gate, Emit emit)
    : startedAt_(startedAt),
      emit_(std::move(emit)),
      role_(role),
      ledger_(role ? RecordingFormat::roleSegmentFilePrefix(*role) : std::string(RecordingFormat::singleTrackPrefix),
              configuration.segmentSeconds) {
  createProtectedDirectory(configuration.directory);
  writer_ = std::make_unique<SegmentFileWriter>(configuration.directory, std::move(gate));
  const std::string journalName =
      role ? RecordingFormat::roleJournalFileName(*role) : std::string(RecordingFormat::journalFileName);
  journal_ = std::make_unique<JournalWriter>(configuration.directory / journalName);
  journal_->append({JournalEntry::Started{startedAt, RecordingFormat::sampleRate}});
}

void RecordingPipeline::append(const float* samples, std::size_t count) {
  if (count == 0 || failed_) return;
  const auto frames = static_cast<std::int64_t>(count);
  const bool mayRoll = prepareNextFile(frames);
  const auto slices = ledger_.slices(frames, mayRoll);
  try {
    for (const auto& slice : slices) {
      if (slice.opensSegment) {
        writer_->beginFile(slice.fileName);
        openFile_ = {slice.fileName, slice.startTick};
        journal_->append({JournalEntry::Opened{slice.fileName, slice.startTick}});
      }
      writer_->write(samples + slice.offset, slice.count);
      if (slice.closes) seal(*slice.closes);
    }
  } catch (...) {
    handleBlockFailure();
    throw;
  }
  const auto readings = meter_.process(samples, count);
  for (const auto& reading : readings)
    emit_({RecorderEvent::Level{reading.rmsDB, reading.peakDB, monitor_.update(reading.rmsDB, reading.peakDB)}});
  if (!readings.empty()) emit_({RecorderEvent::Elapsed{ledger_.position}});
}

// Seals what is really on disk of the file being written: its finished
// packets, which may be fewer than the frames handed to it.
void RecordingPipeline::handleBlockFailure() {
  failed_ = true;
  if (writer_->current() && writer_->framesInOpenFile() > 0 && openFile_) {
    try {
      const auto onDisk = writer_->closeCurrent();
      if (onDisk > 0) seal(segmentOf(openFile_->first, openFile_->second, onDisk));
    } catch (...) {
      // The file keeps its packet log; recovery can still rebuild it.
    }
  }
  try {
    writer_->closeCurrent();
  } catch (...) {
    // Nothing more of this file can be saved now; its log stays for recovery.
  }
}

bool RecordingPipeline::prepareNextFile(std::int64_t frames) {
  if (!ledger_.open) return true;
  const std::string name = ledger_.nextFileName();
  if (writer_->prepared() && writer_->prepared()->name == name) return true;
  if (framesSinceRefusal_) {
    const auto counted = *framesSinceRefusal_;
    framesSinceRefusal_ = counted + frames;
    if (counted < refusalRetryFrames) return false;
  }
  try {
    writer_->prepareFile(name);
    framesSinceRefusal_.reset();
    return true;
  } catch (...) {
    if (!framesSinceRefusal_) emit_({RecorderEvent::SegmentFileRefused{platformCode(std::current_exception())}});
    framesSinceRefusal_ = 0;
    return false;
  }
}

// The file is finished and synced before its "closed" line, so a journal
// never vouches for sound that is not on storage.
void RecordingPipeline::seal(const RecordingSegment& segment) {
  writer_->closeCurrent();
  openFile_.reset();
  sealedSegments_.push_back(segment);
  journal_->append({JournalEntry::Closed{segment}});
  emit_({RecorderEvent::SegmentClosed{segment}});
}

void RecordingPipeline::closeOpenSegment() {
  meter_.reset();
  if (failed_ || !ledger_.open) return;
  seal(ledger_.closeOpen());
}

void RecordingPipeline::markGap(TolvaCore::Ticks ticks) {
  meter_.reset();
  if (failed_) return;
  closeOpenSegment();
  const auto gap = ledger_.markGap(ticks);
  if (!gap) return;
  journal_->append({JournalEntry::Gap{*gap}});
  emit_({RecorderEvent::Elapsed{ledger_.position}});
}

void RecordingPipeline::addMarker(const TolvaCore::Marker& marker) {
  markers_.push_back(marker);
  try {
    journal_->append({JournalEntry::MarkerSet{marker}});
  } catch (const std::exception&) {
    // The marker stays in the manifest; only a crash recovery would miss it.
  }
}

void RecordingPipeline::clearFailure() {
  if (!failed_) return;
  failed_ = false;
  framesSinceRefusal_.reset();
  if (ledger_.open) ledger_.closeOpen();  // what reached disk was sealed when it failed
  meter_.reset();
}

void RecordingPipeline::finish() {
  std::exception_ptr closeFailure;
  try {
    closeOpenSegment();
  } catch (...) {
    closeFailure = std::current_exception();
  }
  writer_->discardPrepared();
  journal_->close();
  if (closeFailure) std::rethrow_exception(closeFailure);
}

}  // namespace tolva::Capture
