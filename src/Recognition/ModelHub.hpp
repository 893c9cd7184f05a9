#pragma once
#include "Platform/Http/HttpClient.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tolva::Recognition {

// What the downloads need of a transfer: the status and body of a GET.
// Transfer failures throw std::system_error (Platform::UrlError).
class HubFetching {
 public:
  virtual ~HubFetching() = default;
  virtual Platform::HttpResponse get(const std::string& url) = 0;
};

// GETs through the platform's HTTPS client.
class HttpHubFetching final : public HubFetching {
 public:
  explicit HttpHubFetching(Platform::HttpClient client = {}) : client_(client) {}
  Platform::HttpResponse get(const std::string& url) override;

 private:
  Platform::HttpClient client_;
};

// A public model hub: its base address (configuration, never built in) and
// how files are fetched from it.
class ModelHub {
 public:
  ModelHub(std::string baseAddress, std::shared_ptr<HubFetching> fetching)
      : baseAddress_(std::move(baseAddress)), fetching_(std::move(fetching)) {}

  // base + repository + "/resolve/main/" + file. None unless the repository
  // is "owner/name" or "name" and the file a path, each part made of
  // letters, digits, ".", "_" and "-" and none of them "." or "..", so a
  // name from a catalogue can never change the address's meaning.
  std::optional<std::string> fileAddress(const std::string& repository, const std::string& file) const;

  Platform::HttpResponse get(const std::string& url) { return fetching_->get(url); }

 private:
  std::string baseAddress_;
  std::shared_ptr<HubFetching> fetching_;
};

}  // namespace tolva::Recognition
