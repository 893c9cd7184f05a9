#include "Platform/Http/HttpClient.hpp"
#include "Platform/Http/UrlError.hpp"
#include "Support/LoopbackHttpServer.hpp"

#include <gtest/gtest.h>

using namespace tolva::Platform;

namespace {
HttpRequest requestTo(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

UrlError errorOf(const HttpClient& client, const HttpRequest& request) {
  try {
    client.send(request);
  } catch (const std::system_error& error) {
    return static_cast<UrlError>(error.code().value());
  }
  return UrlError::unknown;
}
}  // namespace

TEST(HttpClientTest, PostsTheBodyAndReturnsAnyStatus) {
  LoopbackHttpServer server(409);
  const HttpClient client({.allowLoopbackHTTP = true});
  const auto response = client.send({server.url("/diagnostics"), "POST", {{"Content-Type", "application/json"}}, "{\"a\":1}"});
  EXPECT_EQ(response.status, 409);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/diagnostics");
  EXPECT_EQ(requests[0].body, "{\"a\":1}");
  EXPECT_NE(requests[0].headers.find("Content-Type: application/json"), std::string::npos);
}

TEST(HttpClientTest, OnlyHttpsLeavesTheMachine) {
  LoopbackHttpServer server;
  EXPECT_EQ(errorOf(HttpClient(), requestTo(server.url())), UrlError::unsupportedURL);
  EXPECT_EQ(errorOf(HttpClient({.allowLoopbackHTTP = true}), requestTo("http://example.invalid/")), UrlError::unsupportedURL);
  EXPECT_EQ(errorOf(HttpClient(), requestTo("ftp://127.0.0.1/")), UrlError::unsupportedURL);
  EXPECT_EQ(errorOf(HttpClient(), requestTo("not a url")), UrlError::badURL);
  EXPECT_TRUE(server.requests().empty());
}

TEST(HttpClientTest, TransferFailuresHaveTheirOwnCodes) {
  int port;
  {
    LoopbackHttpServer closed;
    port = std::stoi(closed.url().substr(17));
  }
  const HttpClient client({.allowLoopbackHTTP = true});
  EXPECT_EQ(errorOf(client, requestTo("http://127.0.0.1:" + std::to_string(port) + "/")), UrlError::cannotConnectToHost);
}
