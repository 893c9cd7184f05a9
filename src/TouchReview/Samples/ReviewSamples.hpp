#pragma once
#include "ReviewUI/ReviewTranscript.hpp"

// Transcripts for the gallery and the screen tests; every call makes new
// identifiers. The application never shows them.
namespace tolva::TouchReview::ReviewSamples {

// A conversation of two speakers laid out by turns: parts to check (one
// uncertain run), a marked moment, a skipped silence and a checked part.
ReviewUI::ReviewTranscript conversation(TolvaCore::Date date);
// A lecture laid out as prose with two chapters and an audience question.
ReviewUI::ReviewTranscript lecture(TolvaCore::Date date);

}  // namespace tolva::TouchReview::ReviewSamples
