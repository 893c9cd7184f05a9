#include "ReviewScreenSupport.hpp"
#include "SessionReview/ReviewFixture.hpp"
#include "TouchReview/Quick/ReviewModelScreen.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchReview;
using namespace tolva::TouchReview::Testing;
using ScreenTest::Screen;

namespace {

class ReviewModelScreenTest : public SessionReview::Testing::ReviewTest {
 protected:
  std::unique_ptr<SessionReview::ReviewModel> review;
  int qualityRequests = 0;

  TolvaUI::GalleryScreen screen() {
    return {"touchreview.library", "Tolva.TouchReview", "TranscriptScreen", [this](QObject* owner) {
              auto* model = reviewScreen(*review, Modes::FeaturePolicy::of(Modes::AppUse::therapy),
                                         {{}, [this] { ++qualityRequests; }, {}, {}, {}}, owner);
              return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
            }};
  }

  void SetUp() override {
    ReviewTest::SetUp();
    storeSound();
    storeTranscript();
    review = makeModel();
    open(*review);
  }
};

}  // namespace

TEST_F(ReviewModelScreenTest, CorrectionsAndApprovalReachTheLibraryAndComeBack) {
  Screen shown(screen(), phone);
  auto* model = qobject_cast<TranscriptScreenModel*>(shown.host().root().property("model").value<QObject*>());
  ASSERT_NE(model, nullptr);

  // Part b, "How are you", waits to be checked: correct its text.
  shown.click("navigator-next");
  ASSERT_EQ(shown.text("correction-text"), "How are you");
  shown.type("correction-text", "!");
  shown.click("correction-save");
  settle(*review);
  ASSERT_EQ(storedActions().size(), 2u);
  EXPECT_EQ(model->transcript().segment(b)->text, "How are you!");
  EXPECT_TRUE(model->transcript().segment(b)->isChecked);

  shown.click("quality-report");
  EXPECT_EQ(qualityRequests, 1);

  shown.click("approve");
  shown.click("approval-confirm");
  settle(*review);
  EXPECT_TRUE(model->transcript().isVerified);
  EXPECT_TRUE(records->session(sessionID)->verifiedAt.has_value());
  EXPECT_EQ(shown.text("navigator-status"), "Transcript checked and approved");
}
