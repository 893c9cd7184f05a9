#include "Recognition/ModelHub.hpp"

#include <algorithm>
#include <cctype>

namespace tolva::Recognition {
namespace {

bool isPlainName(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  return std::all_of(part.begin(), part.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
  });
}

// Counts the "/"-separated parts, or -1 when one of them is not a plain name.
int plainParts(std::string_view path) {
  int count = 0;
  while (true) {
    const auto slash = path.find('/');
    if (!isPlainName(path.substr(0, slash))) return -1;
    ++count;
    if (slash == std::string_view::npos) return count;
    path.remove_prefix(slash + 1);
  }
}

}  // namespace

Platform::HttpResponse HttpHubFetching::get(const std::string& url) {
  Platform::HttpRequest request;
  request.url = url;
  // The whole transfer of a model file, not a stall, is bounded.
  request.timeout = std::chrono::hours(1);
  return client_.send(request);
}

std::optional<std::string> ModelHub::fileAddress(const std::string& repository, const std::string& file) const {
  const int repositoryParts = plainParts(repository);
  if (repositoryParts < 1 || repositoryParts > 2 || plainParts(file) < 1 || baseAddress_.empty()) return std::nullopt;
  std::string address = baseAddress_;
  if (address.back() != '/') address += '/';
  return address + repository + "/resolve/main/" + file;
}

}  // namespace tolva::Recognition
