// The conformance suite of record clouds, run against the in-memory cloud.
#include "CloudConformance/CloudConformance.hpp"
#include "TolvaSync/InMemoryCloudDatabase.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

class MemoryBackend final : public CloudBackend {
 public:
  std::shared_ptr<CloudDatabase> newDevice() override {
    return std::make_shared<InMemoryCloudDatabase>(cloud_, TolvaCore::Uuid::random());
  }
  std::shared_ptr<CloudDatabase> sameDevice(const CloudDatabase& device) override {
    return std::make_shared<InMemoryCloudDatabase>(cloud_, dynamic_cast<const InMemoryCloudDatabase&>(device).id());
  }
  std::string accountName() override { return "account-1"; }
  void purgeZone() override { cloud_->purgeZone(); }
  void setRecordLimit(std::optional<std::int64_t> limit) override { cloud_->setRecordLimit(limit); }

 private:
  std::shared_ptr<InMemoryCloud> cloud_ = std::make_shared<InMemoryCloud>();
};

INSTANTIATE_TEST_SUITE_P(Backends, CloudConformanceTest,
                         ::testing::Values(NamedBackend{"Memory", [] { return std::make_unique<MemoryBackend>(); }}),
                         backendName);

}  // namespace
}  // namespace tolva::TolvaSync::Testing
