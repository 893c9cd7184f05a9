#include "Records/RecordsError.hpp"

#include <gtest/gtest.h>

namespace tolva::Records {
namespace {

TEST(RecordsErrorTest, ErrorsAreEqualByCaseAndPayload) {
  const auto id = TolvaCore::Uuid::random();
  EXPECT_EQ(RecordsError::sessionNotFound(id), RecordsError::sessionNotFound(id));
  EXPECT_NE(RecordsError::sessionNotFound(id), RecordsError::sessionNotFound(TolvaCore::Uuid::random()));
  EXPECT_NE(RecordsError::sessionNotFound(id), RecordsError::noTranscript(id));
  EXPECT_EQ(RecordsError::unreadableRecord(), RecordsError::unreadableRecord());
  EXPECT_NE(RecordsError::unreadableRecord(), RecordsError::editNotApplicable());
}

}  // namespace
}  // namespace tolva::Records
