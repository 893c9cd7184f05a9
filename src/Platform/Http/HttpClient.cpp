#include "Platform/Http/HttpClient.hpp"

#include "Platform/Http/UrlError.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tolva::Platform {

namespace {

void ensureGlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

[[noreturn]] void fail(UrlError error) { throw std::system_error(make_error_code(error)); }

UrlError errorOf(CURLcode code) {
  switch (code) {
    // Linux reports being offline as a name that cannot be resolved.
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return UrlError::notConnectedToInternet;
    case CURLE_COULDNT_CONNECT: return UrlError::cannotConnectToHost;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return UrlError::networkConnectionLost;
    case CURLE_OPERATION_TIMEDOUT: return UrlError::timedOut;
    case CURLE_ABORTED_BY_CALLBACK: return UrlError::cancelled;
    case CURLE_URL_MALFORMAT: return UrlError::badURL;
    case CURLE_UNSUPPORTED_PROTOCOL: return UrlError::unsupportedURL;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE: return UrlError::secureConnectionFailed;
    default: return UrlError::unknown;
  }
}

struct UrlParts {
  std::string scheme, host;
};

UrlParts parse(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) fail(UrlError::badURL);
  UrlParts parts;
  for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK) fail(UrlError::badURL);
    *out = value;
    curl_free(value);
  }
  return parts;
}

bool isLoopback(const std::string& host) {
  return host == "localhost" || host == "[::1]" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

namespace {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Prepared {
  CurlHandle curl{nullptr, curl_easy_cleanup};
  HeaderList headers{nullptr, curl_slist_free_all};
};

struct StreamState {
  const HttpClient::BodySink* sink;
  CURL* curl;
};

std::size_t toSink(char* data, std::size_t size, std::size_t count, void* out) {
  auto* state = static_cast<StreamState*>(out);
  long status = 0;
  curl_easy_getinfo(state->curl, CURLINFO_RESPONSE_CODE, &status);
  // Answering fewer bytes than given makes curl end the transfer.
  return (*state->sink)(status, std::string_view(data, size * count)) ? size * count : 0;
}

int checkStop(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

}  // namespace

static Prepared prepare(const HttpRequest& request, const HttpClient::Options& options) {
  ensureGlobalInit();
  const auto parts = parse(request.url);
  const bool allowed = parts.scheme == "https" || (parts.scheme == "http" && options.allowLoopbackHTTP && isLoopback(parts.host));
  if (!allowed) fail(UrlError::unsupportedURL);

  Prepared prepared;
  prepared.curl.reset(curl_easy_init());
  if (!prepared.curl) fail(UrlError::unknown);
  curl_slist* headerList = nullptr;
  for (const auto& [name, value] : request.headers) headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
  prepared.headers.reset(headerList);

  CURL* h = prepared.curl.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method != "GET") {
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, prepared.headers.get());
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, options.allowLoopbackHTTP ? "https,http" : "https");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (options.certificateAuthorities) curl_easy_setopt(h, CURLOPT_CAINFO, options.certificateAuthorities->c_str());
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  return prepared;
}

HttpResponse HttpClient::send(const HttpRequest& request) const {
  auto prepared = prepare(request, options_);
  CURL* h = prepared.curl.get();
  HttpResponse response;
  curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);
  const CURLcode code = curl_easy_perform(h);
  if (code != CURLE_OK) fail(errorOf(code));
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

long HttpClient::stream(const HttpRequest& request, const BodySink& sink, std::stop_token stop) const {
  auto prepared = prepare(request, options_);
  CURL* h = prepared.curl.get();
  StreamState state{&sink, h};
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, toSink);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkStop);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(h);
  if (code == CURLE_WRITE_ERROR) fail(UrlError::cancelled);
  if (code != CURLE_OK) fail(errorOf(code));
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

}  // namespace tolva::Platform
