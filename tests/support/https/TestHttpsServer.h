#pragma once
// A real HTTPS server on 127.0.0.1 for tests, with a certificate made when it starts (none
// is kept in the repository). Handlers see the whole request; what arrived is recorded.
#include <functional>
#include <memory>
#include <mutex>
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

// A self-signed certificate for 127.0.0.1 and its key, written as PEM files into a fresh
// temporary folder that goes with the object.
class TestCertificate {
public:
    TestCertificate();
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

    explicit TestHttpsServer(Handler handler);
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

}  // namespace testsupport
