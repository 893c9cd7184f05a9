#include "JobEngine/JobAudio.hpp"

#include "JobEngine/StandardConditioning.hpp"
#include "JobEngine/StandardTriage.hpp"

namespace tolva::JobEngine {

JobAudio JobAudio::standard() {
  return {std::make_shared<StandardTriage>(), std::make_shared<StandardConditioning>()};
}

}  // namespace tolva::JobEngine
