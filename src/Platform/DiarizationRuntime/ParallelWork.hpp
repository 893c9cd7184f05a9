#pragma once
#include <cstdint>
#include <functional>

namespace tolva::DiarizationRuntime {

// Runs task(0) ... task(count - 1) on up to one thread per core, each task
// once, in no fixed order. Matrix products inside the tasks run on the
// calling thread: the library's own threads would serialise concurrent
// callers, so it is held to one thread while the tasks run and set back
// afterwards. The first exception a task throws is rethrown here once every
// thread has stopped; tasks not yet started are then skipped.
void parallelFor(std::int64_t count, const std::function<void(std::int64_t)>& task);

}  // namespace tolva::DiarizationRuntime
