#include "Platform/WhisperRuntime/WhisperTextDecoder.hpp"
#include "Recognition/Fixtures.hpp"
#include "Recognition/TermBiasFilter.hpp"
#include "Recognition/WhisperEngine.hpp"

#include <gtest/gtest.h>

namespace tolva::Recognition {
namespace {

class WhisperEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.kit = std::make_unique<WhisperRuntime::WhisperPipeline>(WhisperRuntime::WhisperPipelineConfig{
        testing::runtimeFixtures() / "half80", testing::runtimeFixtures(), nullptr, {}, nullptr});
    engine.kit->loadModels();
  }
  std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> filters() { return engine.kit->textDecoder().logitsFilters(); }

  WhisperEngine engine;
};

TEST_F(WhisperEngineTest, TheTermBiasIsRebuiltOnlyForADifferentList) {
  engine.installTermBias({"world"}, TermBiasStrength::standard());
  ASSERT_EQ(filters().size(), 1u);
  const auto first = filters()[0];
  ASSERT_NE(dynamic_cast<TermBiasFilter*>(first.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TermBiasFilter&>(*first).bias().strength, TermBiasStrength::standard());

  engine.installTermBias({"world"}, {9.0f, 9.0f});  // the same list keeps the first filter
  EXPECT_EQ(filters()[0], first);
  engine.installTermBias({"world", "hello"}, TermBiasStrength::standard());
  EXPECT_NE(filters()[0], first);
  engine.installTermBias({}, TermBiasStrength::standard());
  EXPECT_TRUE(filters().empty());
  EXPECT_TRUE(engine.favoured.empty());
  engine.installTermBias({"  "}, TermBiasStrength::standard());
  EXPECT_TRUE(filters().empty()) << "no usable term, no filter";
}

TEST_F(WhisperEngineTest, PromptsBecomeTextTokensAfterASpace) {
  const auto tokenizer = engine.kit->tokenizer();
  EXPECT_EQ(engine.promptTokens("  hello world\n"), tokenizer->encode(" hello world"));
  EXPECT_TRUE(engine.promptTokens(" \n\t").empty());
  // Control-token text in a prompt stays plain text.
  for (const auto token : engine.promptTokens("<|endoftext|>")) EXPECT_LT(token, tokenizer->specialTokens().specialTokenBegin);
}

TEST_F(WhisperEngineTest, Languages) {
  EXPECT_TRUE(engine.supports("he"));
  EXPECT_FALSE(engine.supports("xx"));
}

}  // namespace
}  // namespace tolva::Recognition
