#include "SessionReview/SilentPlayback.hpp"

namespace tolva::SessionReview {

SilentPlayback::SilentPlayback(double duration, QObject* parent) : QObject(parent), duration_(duration) {}

}  // namespace tolva::SessionReview
