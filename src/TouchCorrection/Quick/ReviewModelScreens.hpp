#pragma once
#ifndef Q_MOC_RUN
#include "SessionReview/ReviewModel.hpp"
#endif
#include "CorrectionScreenModel.hpp"
#include "SpeakersScreenModel.hpp"

namespace tolva::TouchCorrection {

// The speakers screen over a session's review model: renames, joins, undone
// joins and samples go to the model, and the voices it reads back are shown
// again. Voices are measured from the transcript's segments; none is
// suggested as a likely duplicate. None while the model has no transcript.
SpeakersScreenModel* speakersScreen(SessionReview::ReviewModel& review, std::function<void()> onDone,
                                    std::function<void(int)> onDivideAgain, QObject* parent = nullptr);

// The correction screen of one part of the model's transcript: its outcomes
// go to the model as the transcript screen would send them, then `close`
// runs. None when the model has no such part.
CorrectionScreenModel* correctionScreen(SessionReview::ReviewModel& review, const TolvaCore::Uuid& segment,
                                        bool hasNextToCheck, std::function<void()> close, QObject* parent = nullptr);

}  // namespace tolva::TouchCorrection
