#pragma once
// The HTTP client of the program, on libcurl. Each request runs on a worker thread of its
// own; the answer is published to its HttpCall, which the main thread polls. Destroying the
// client aborts what is still in flight and waits for the workers. No request goes through
// a proxy, whatever the environment says.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace eng {

struct CurlHttpSettings {
    std::string caFile;                // certificates to trust; empty: the system's store
    size_t maxBodyBytes = 1 << 20;     // a longer answer is cut off as a network error
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpCall> Send(HttpRequest request) override;

private:
    struct Worker;
    void ReapFinished();

    CurlHttpSettings settings_;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace eng
