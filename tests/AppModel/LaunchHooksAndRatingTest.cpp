// The launch hooks of this test program reach the model.
#include "AppModelFixture.hpp"
#include "TestLaunchHooks.hpp"

namespace tolva::AppModel::Testing {
namespace {

TEST(LaunchHooksTest, AProfileScopesTheModelsPreferencesKeys) {
  LaunchHooks hooks;
  EXPECT_EQ(hooks.scopedKey("setupCompleted"), "setupCompleted");
  hooks.profile = "";
  EXPECT_EQ(hooks.scopedKey("setupCompleted"), "setupCompleted-");
  hooks.profile = "b";
  EXPECT_EQ(hooks.scopedKey("setupCompleted"), "setupCompleted-b");

  setLaunchHooks(hooks);
  SetUpLibrary library;
  setLaunchHooks({});
  EXPECT_EQ(library.app->hooks(), hooks);
  EXPECT_EQ(library.preferences->value("setupCompleted-b"), TolvaCore::Json(true));
  EXPECT_EQ(library.preferences->value("setupCompleted"), std::nullopt);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
