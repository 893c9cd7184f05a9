#pragma once
// Models notify their views only on a real change: assigning a property the
// value it already holds notifies nobody.
#include <utility>

namespace tolva::ScreenRuntime {

// Stores `value` in `field` and emits `changed` on `model` when the two
// differ (by ==); returns whether it did. For use in a model's setters:
//   assignProperty(this, &SamplePlayback::rateChanged, rate_, rate);
template <class Model, class Field, class Value>
bool assignProperty(Model* model, void (Model::*changed)(), Field& field, Value&& value) {
  if (field == value) return false;
  field = std::forward<Value>(value);
  (model->*changed)();
  return true;
}

}  // namespace tolva::ScreenRuntime
