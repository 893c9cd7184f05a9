#include "RecordFlowUI/RecordingTypeCards.hpp"

namespace tolva::RecordFlowUI {

using TolvaCore::RecordingMode;

namespace {

TypeCard card(RecordingMode mode, bool therapy) {
  switch (mode) {
    case RecordingMode::session:
      return {mode, "bubble.left.and.bubble.right", true, "Therapy session",
              "An individual, couple or family conversation. Your voice is recognised and marked separately.",
              "Up to 4 speakers \u00B7 one folder per patient"};
    case RecordingMode::meeting:
      if (therapy) {
        return {mode, "person.2", false, "Meeting", "A staff meeting, group supervision or a recorded video call.",
                "3 speakers or more \u00B7 speakers are numbered and can be named"};
      }
      return {mode, "person.2", false, "Meeting",
              "A group around a table or a recorded call. Speakers are numbered and you can name them afterwards.",
              std::nullopt};
    case RecordingMode::lecture:
      if (therapy) {
        return {mode, "rectangle.inset.filled.and.person.filled", false, "Lecture",
                "One main speaker and questions from the audience. For lectures, seminars and study days.",
                "Long recording \u00B7 chapters from your marks"};
      }
      return {mode, "rectangle.inset.filled.and.person.filled", false, "Lecture",
              "One main speaker. The transcript reads as continuous text, with questions from the audience set "
              "apart.",
              std::nullopt};
    case RecordingMode::conversation:
      if (therapy) {
        return {mode, "person.wave.2", false, "Conversation",
                "One person or a few: an interview, a talk, a study group. Say how many speak, or let Tolva work "
                "it out.",
                "1 to 12 speakers \u00B7 numbered and can be named"};
      }
      return {mode, "person.wave.2", true, "Conversation",
              "An interview, a talk between two or a few people, or a note to yourself. You say how many people, "
              "or Tolva works it out.",
              std::nullopt};
  }
  return {};
}

}  // namespace

std::vector<TypeCard> typeCards(const Modes::FeaturePolicy& features) {
  std::vector<TypeCard> cards;
  for (auto mode : features.recordingModes) cards.push_back(card(mode, features.usesTherapyWording));
  return cards;
}

TypePickerTexts typePickerTexts(bool therapy) {
  if (therapy) {
    return {"What are you recording? The choice sets how speakers are told apart.",
            "Language spoken in the recording",
            "This is for the recording you are about to make. The language new recordings start with is set in "
            "Settings.",
            "I already have a recording: import a file"};
  }
  return {"What are you recording? It decides how speakers are found and how the transcript is laid out.",
          "Language spoken", std::nullopt, "Import a recording instead"};
}

}  // namespace tolva::RecordFlowUI
