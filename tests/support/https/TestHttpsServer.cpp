#include "support/https/TestHttpsServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

std::string SeenRequest::header(const std::string& name) const {
    for (const auto& [k, v] : headers) {
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    }
    return {};
}

namespace {

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test certificate: bad extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

}  // namespace

TestCertificate::TestCertificate(const std::string& altNames) {
    char pattern[] = "/tmp/fb-https-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("test certificate: no temporary folder");
    folder_ = pattern;
    certFile_ = folder_ + "/cert.pem";
    keyFile_ = folder_ + "/key.pem";

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::rand() % 100000 + 1));
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_subject_alt_name, altNames.c_str());
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert, NID_ext_key_usage, "serverAuth");
    X509_sign(cert, key, EVP_sha256());

    FILE* f = std::fopen(certFile_.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);
    f = std::fopen(keyFile_.c_str(), "w");
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TestCertificate::~TestCertificate() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

struct TestHttpsServer::Impl {
    Impl(const std::string& cert, const std::string& key) : server(cert.c_str(), key.c_str()) {}
    httplib::SSLServer server;
};

TestHttpsServer::TestHttpsServer(Handler handler, const std::string& altNames)
    : cert_(altNames), impl_(std::make_unique<Impl>(cert_.certFile(), cert_.keyFile())),
                                                     handler_(std::move(handler)) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        SeenRequest seen;
        seen.method = req.method;
        seen.path = req.path;
        const size_t q = req.target.find('?');
        if (q != std::string::npos) seen.query = req.target.substr(q + 1);
        for (const auto& [k, v] : req.headers) seen.headers.emplace_back(k, v);
        seen.body = req.body;
        {
            std::lock_guard lock(mutex_);
            seen_.push_back(seen);
        }
        const ServerAnswer answer = handler_ ? handler_(seen) : ServerAnswer{404, "", "text/plain"};
        res.status = answer.status;
        res.set_content(answer.body, answer.contentType.c_str());
    };
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
    if (!impl_->server.is_valid()) return;
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        port_ = 0;
        return;
    }
    thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
    for (int i = 0; i < 500 && !impl_->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TestHttpsServer::~TestHttpsServer() {
    impl_->server.stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestHttpsServer::baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::vector<SeenRequest> TestHttpsServer::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

namespace {

// A listening socket on 127.0.0.1 at a free port; fd is -1 or port 0 when that failed.
void ListenOnLoopback(int& fd, int& port) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) return;
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
}

}  // namespace

SilentServer::SilentServer() { ListenOnLoopback(fd_, port_); }

SilentServer::~SilentServer() {
    if (fd_ >= 0) ::close(fd_);
}

RecordingListener::RecordingListener(std::string answer) : answer_(std::move(answer)) {
    ListenOnLoopback(fd_, port_);
    if (port_ <= 0) return;
    thread_ = std::thread([this] { Serve(); });
}

RecordingListener::~RecordingListener() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

std::string RecordingListener::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> RecordingListener::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void RecordingListener::Serve() {
    while (!stop_) {
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int peer = ::accept(fd_, nullptr, nullptr);
        if (peer < 0) continue;
        // Up to the end of the head, or whatever came within a second.
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (got.find("\r\n\r\n") == std::string::npos && got.size() < 65536 && std::chrono::steady_clock::now() < end) {
            pollfd readable{peer, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            received_.push_back(got);
        }
        ::send(peer, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        ::shutdown(peer, SHUT_RDWR);
        ::close(peer);
    }
}

namespace {
constexpr const char* kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"};
constexpr const char* kNoProxyVariables[] = {"NO_PROXY", "no_proxy"};
}  // namespace

ProxyEnvironment::ProxyEnvironment(const std::string& proxy) {
    for (const char* name : kProxyVariables) {
        Keep(name);
        ::setenv(name, proxy.c_str(), 1);
    }
    for (const char* name : kNoProxyVariables) {
        Keep(name);
        ::unsetenv(name);
    }
}

ProxyEnvironment::~ProxyEnvironment() {
    for (const auto& [name, value] : kept_) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
}

void ProxyEnvironment::Keep(const char* name) {
    const char* value = std::getenv(name);
    kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
}

}  // namespace testsupport
