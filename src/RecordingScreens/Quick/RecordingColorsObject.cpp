#include "RecordingScreens/Quick/RecordingColorsObject.hpp"

#include "RecordingScreens/RecordingTexts.hpp"

namespace tolva::RecordingScreens {

namespace {
QColor qt(RecordingColor color) { return QColor(color.red, color.green, color.blue); }
}  // namespace

QColor RecordingColorsObject::systemSoundLevel() const { return qt(RecordingScreens::systemSoundLevel); }
QColor RecordingColorsObject::chosenSourceFill() const { return qt(RecordingScreens::chosenSourceFill); }

}  // namespace tolva::RecordingScreens
