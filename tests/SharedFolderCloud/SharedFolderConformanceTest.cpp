// The conformance suite of record clouds, run against the shared-folder
// cloud: every device opens the folder for itself, as a process would.
#include "CloudConformance/CloudConformance.hpp"
#include "SharedFolderCloud/SharedCloudFolder.hpp"
#include "TemporaryFolder.hpp"
#include "TolvaSync/InMemoryCloudDatabase.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

class SharedFolderBackend final : public CloudBackend {
 public:
  std::shared_ptr<CloudDatabase> newDevice() override {
    return std::make_shared<InMemoryCloudDatabase>(SharedFolderCloud::openCloudInFolder(folder_.path),
                                                   TolvaCore::Uuid::random());
  }
  std::shared_ptr<CloudDatabase> sameDevice(const CloudDatabase& device) override {
    return std::make_shared<InMemoryCloudDatabase>(SharedFolderCloud::openCloudInFolder(folder_.path),
                                                   dynamic_cast<const InMemoryCloudDatabase&>(device).id());
  }
  std::string accountName() override { return "account-1"; }
  void purgeZone() override { SharedFolderCloud::openCloudInFolder(folder_.path)->purgeZone(); }
  void setRecordLimit(std::optional<std::int64_t> limit) override {
    SharedFolderCloud::openCloudInFolder(folder_.path)->setRecordLimit(limit);
  }

 private:
  SharedFolderCloud::Testing::TemporaryFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Backends, CloudConformanceTest,
                         ::testing::Values(NamedBackend{"SharedFolder",
                                                        [] { return std::make_unique<SharedFolderBackend>(); }}),
                         backendName);

}  // namespace
}  // namespace tolva::TolvaSync::Testing
