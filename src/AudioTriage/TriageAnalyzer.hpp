#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/SpeechRegion.hpp"
#include "TolvaCore/TriageFlag.hpp"
#include "TolvaCore/TriageMeasurements.hpp"
#include "TolvaCore/TriageReport.hpp"

namespace tolva::AudioTriage {

// The triage of one track: what its sound is like and which problems it
// has. Every operation reads its source synchronously on the caller's
// thread, keeps no state between calls and changes nothing it is given.
// Sources must have a positive, finite sample rate (std::logic_error
// otherwise).
namespace TriageAnalyzer {

// Measures a track in one pass over its sound: loudness, true peak,
// clipping, DC offset, noise floor and its stability, mains hum, bandwidth
// and isolated transients, with the flags they raise and no speaker levels.
// The source is lossy when `isLossy` says so or `codec` (any case) is a
// known lossy codec. `progress`, when set, gets the fraction read after
// each block. A source that reads short is measured over what it gave.
// Passes the source's read failures on, with no report.
TolvaCore::TriageReport measure(TolvaCore::PCMSource& source, const std::optional<std::string>& codec, bool isLossy,
                                const TolvaCore::ProgressHandler& progress = {});

// The flags that the measurements raise; never a speaker flag.
std::set<TolvaCore::TriageFlag> flags(const TolvaCore::TriageMeasurements& measurements);

// The speaker flags that speaker levels raise: a spread of levels over 6 and
// over 12 dB, and per speaker a signal-to-noise below 10 dB (likely lost) or
// else below 15 dB (at risk), and below 15 dB with under a tenth of the
// speaking time (barely present).
std::set<TolvaCore::TriageFlag> flags(const std::vector<TolvaCore::SpeakerLevel>& levels);

// The five flags that only the speaker pass sets.
const std::set<TolvaCore::TriageFlag>& speakerFlags();

// `report` with one speaker level per speaker of the diarization (turns,
// or the exclusive turns when there are none; in ascending speaker order)
// and the speaker flags they raise, replacing any earlier ones; the
// measurements and other flags stay. `speech` marks where speech was
// detected, so that a speaker's level is taken from clean speech where
// there is enough of it. Reads `source`, the same track, once more; passes
// its read failures on.
TolvaCore::TriageReport addSpeakerLevels(TolvaCore::TriageReport report, TolvaCore::PCMSource& source,
                                         const TolvaCore::Diarization& diarization,
                                         const std::vector<TolvaCore::SpeechRegion>& speech);

// The per-frame energies the transcription job keeps: one level in dB per
// 20 ms frame (FrameAnalysis::features).
TolvaCore::FrameFeatures frameFeatures(TolvaCore::PCMSource& source, const TolvaCore::ProgressHandler& progress = {});

}  // namespace TriageAnalyzer

}  // namespace tolva::AudioTriage
