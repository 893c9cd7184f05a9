#include "MacApp/MacNotice.hpp"

namespace tolva::MacApp {

std::string MacNotice::identity() const {
  static const char* const names[] = {"importFailed", "noLanguagePack", "recordingNotSaved", "exportFailed",
                                      "noRecordingToExport"};
  return names[value.index()];
}

}  // namespace tolva::MacApp
