#pragma once
#include "JobEngine/JobContext.hpp"

// Recognition: every planned chunk of every track, one after another, each
// result saved as soon as it exists so that a stopped job resumes at the
// first chunk without one.
namespace tolva::JobEngine::RecognitionStage {

// Returns at once, touching nothing, when no track has a plan. Otherwise
// checks for cancellation, yields stageStarted(recognizing), and recognises
// every planned chunk without a stored result, track by track: the model is
// prepared once, before the first chunk; before every chunk the stop is
// checked and the gate awaited; a chunk that fails the confidence gates
// with words is recognised once more and the better of the two kept; the
// text is cleaned of direction controls; the result is saved and
// chunkFinished yielded. Prompts carry the request's prompt and, when
// chained, the previous chunk's text as recognised (stored texts count).
void recognizeChunks(const JobContext& job, const JobArtifacts& artifacts);

}  // namespace tolva::JobEngine::RecognitionStage
