#pragma once
// A real HTTPS server on 127.0.0.1 for tests, with a certificate made when it starts (none
// is kept in the repository). Handlers see the whole request; what arrived is recorded.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct SeenRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // the raw query text after '?', still percent-encoded
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string header(const std::string& name) const;
};

struct ServerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json;charset=utf-8";
};

// A self-signed certificate and its key, written as PEM files into a fresh temporary folder
// that goes with the object. It names the hosts in `altNames` (OpenSSL's subjectAltName form).
class TestCertificate {
public:
    static constexpr const char* kLoopbackNames = "IP:127.0.0.1,DNS:localhost";
    explicit TestCertificate(const std::string& altNames = kLoopbackNames);
    ~TestCertificate();
    const std::string& certFile() const { return certFile_; }
    const std::string& keyFile() const { return keyFile_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_, certFile_, keyFile_;
};

class TestHttpsServer {
public:
    using Handler = std::function<ServerAnswer(const SeenRequest&)>;

    // Listens on 127.0.0.1 with a certificate for altNames.
    explicit TestHttpsServer(Handler handler, const std::string& altNames = TestCertificate::kLoopbackNames);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    std::string baseUrl() const;             // "https://127.0.0.1:<port>"
    const std::string& caFile() const { return cert_.certFile(); }
    std::vector<SeenRequest> seen() const;

private:
    struct Impl;
    TestCertificate cert_;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    Handler handler_;
};

// Accepts connections on 127.0.0.1 and never says a word: for time-outs.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A plain TCP listener on 127.0.0.1 that records the first bytes of every connection (up to
// the end of the request head) and answers each with a fixed text: a plain-http server, or a
// "proxy" that shows what would have reached it.
class RecordingListener {
public:
    explicit RecordingListener(std::string answer);
    ~RecordingListener();
    RecordingListener(const RecordingListener&) = delete;
    RecordingListener& operator=(const RecordingListener&) = delete;

    int port() const { return port_; }
    std::string url() const;  // "http://127.0.0.1:<port>"
    std::vector<std::string> received() const;

private:
    void Serve();

    std::string answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
};

// Points every proxy variable libcurl reads at one address for the life of the object, and
// puts the environment back afterwards.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const std::string& proxy);
    ~ProxyEnvironment();
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    void Keep(const char* name);
    std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

}  // namespace testsupport
