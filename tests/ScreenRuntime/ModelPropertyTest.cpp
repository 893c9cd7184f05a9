#include "ScreenRuntime/ModelProperty.hpp"

#include <gtest/gtest.h>

#include <QObject>

#include <optional>
#include <string>

namespace {

class NoteModel : public QObject {
  Q_OBJECT
 public:
  void setTitle(std::optional<std::string> title) {
    tolva::ScreenRuntime::assignProperty(this, &NoteModel::titleChanged, title_, std::move(title));
  }
  const std::optional<std::string>& title() const { return title_; }
 signals:
  void titleChanged();

 private:
  std::optional<std::string> title_;
};

TEST(ModelPropertyTest, NotifiesOnlyWhenTheValueReallyChanges) {
  struct Step {
    std::optional<std::string> assigned;
    int notificationsSoFar;
  };
  const Step steps[] = {
      {std::nullopt, 0},  // absent again: no change
      {"Intake", 1},     {"Intake", 1}, {"Follow-up", 2}, {std::nullopt, 3}, {std::nullopt, 3},
  };
  NoteModel model;
  int notifications = 0;
  QObject::connect(&model, &NoteModel::titleChanged, [&] { ++notifications; });
  for (const auto& step : steps) {
    model.setTitle(step.assigned);
    EXPECT_EQ(model.title(), step.assigned);
    EXPECT_EQ(notifications, step.notificationsSoFar) << step.assigned.value_or("absent");
  }
}

}  // namespace

#include "ModelPropertyTest.moc"
