#pragma once
// HTTP requests for the game, sent off the main thread and read back on it:
//
//     auto call = client.Send(eng::HttpRequest::Get(url, {{"Authorization", auth}}));
//     co_await eng::WaitUntil([call] { return call->done(); }, token);
//     const eng::HttpResponse& r = call->response();
//     if (!r.transportOk()) ...      // never reached the server, or timed out
//     else if (!r.statusOk()) ...    // the server answered with an error status
//
// A network failure and an HTTP error status are kept apart: `outcome` tells the first,
// `status` the second. Every request carries a time-out. Only https addresses are sent,
// with the peer's certificate and host name checked; plain http is allowed for loopback
// addresses alone (a local test server). The program's client (CurlHttpClient) sends no
// request through a proxy. Nothing here logs addresses, headers or bodies:
// they may carry personal data and keys.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds timeout{15000};

    static HttpRequest Get(std::string url, HttpHeaders headers = {});
    // A POST of UTF-8 JSON with "Content-Type: application/json;charset=utf-8".
    static HttpRequest PostJson(std::string url, std::string json, HttpHeaders headers = {});
};

enum class HttpOutcome {
    Pending,
    Answered,      // a status line came back (any status)
    NetworkError,  // no answer: refused, reset, bad certificate, unreachable
    TimedOut,
    Refused,       // not sent: the address is malformed or not allowed
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Pending;
    long status = 0;
    std::string body;
    std::string error;  // for anything but Answered: what went wrong, without the address

    bool transportOk() const { return outcome == HttpOutcome::Answered; }
    bool statusOk() const { return transportOk() && status >= 200 && status < 300; }
    // Answered with a 2xx status.
    bool succeeded() const { return statusOk(); }
};

// One request in flight. done() turns true once, on any thread; response() may be read on
// the main thread after that.
class HttpCall {
public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    const HttpResponse& response() const { return response_; }

    // For clients: the answer, published once.
    void Finish(HttpResponse response);

private:
    HttpResponse response_;
    std::atomic<bool> done_{false};
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpCall> Send(HttpRequest request) = 0;
};

// Percent-encodes UTF-8 text for a query value: everything but A-Z a-z 0-9 - . _ ~.
std::string UrlEncode(std::string_view text);

// Whether a request to this address may be sent: https, or http to a loopback host
// (127.0.0.0/8, ::1, localhost). Fills *why when it may not.
bool HttpAddressAllowed(std::string_view url, std::string* why = nullptr);

// The most a file of certificates to trust may hold; a full system bundle is a few hundred KiB.
constexpr size_t kCertificateFileLimit = size_t{4} << 20;

// The certificates to trust read from path (PEM text), or nullopt with the reason in *why: the
// file is missing, not a regular file, too large, or holds no PEM certificate block.
std::optional<std::string> ReadCertificateFile(const std::string& path, std::string* why = nullptr);

}  // namespace eng
