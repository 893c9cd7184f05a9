#pragma once
#include "SessionExport/RecordingExportFailure.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/StopToken.hpp"

#include <filesystem>
#include <string>

namespace tolva::SessionExport::RecordingExport {

using Failure = RecordingExportFailure;

// "Tolva YYYY-MM-DD HH-MM.m4a" of the date's local time in `calendar`.
std::string fileName(TolvaCore::Date date, const TolvaCore::Calendar& calendar);

// Writes the primary track of `manifest` (segment files in `directory`) as
// one mono AAC file in an MPEG-4 container at `destination`: segments in
// order of their start, gaps and a late start as silence, every sample
// multiplied by `gain` and softly limited. 64 kbit/s from 32 kHz on, else
// 48 kbit/s, at the first segment's rate. Streams block by block; blocks the
// caller: run it off the main thread.
//
// The file is made under a temporary name beside `destination` and renamed
// over it only when complete, so the destination holds either the earlier
// file or the whole new one; on any failure the temporary file is removed.
// `progress` is called on the caller's thread after each copied block and
// with exactly 1 at the end. Throws Failure::noAudio without segments,
// Failure::cannotWrite for a rate AAC cannot take or a segment at another
// rate than the first, TolvaCore::UnsafePathComponent for a segment name that
// is not a plain file name, AudioIO::AudioIOError for unreadable segments and
// encoder or file errors, std::system_error when the temporary file cannot be
// made or renamed, and TolvaCore::CancellationError at the next block once
// `stop` is requested.
void write(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& directory,
           const std::filesystem::path& destination, float gain, const TolvaCore::ProgressHandler& progress = {},
           const TolvaCore::StopToken& stop = {});

}  // namespace tolva::SessionExport::RecordingExport
