#pragma once
// The HTTP client of the current engine context. The program installs the real one at
// start; tests install a FakeHttpClient. Until one is installed every request is refused,
// so nothing can reach the network by accident. The client goes with the context, which
// aborts and waits for whatever it still has in flight.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"

namespace eng {

class HttpService : public EngineService {
public:
    HttpService();
    ~HttpService() override;

    static HttpClient& Client();  // of the current engine context
    void SetClient(std::unique_ptr<HttpClient> client);
    HttpClient& client() { return *client_; }

private:
    std::unique_ptr<HttpClient> client_;
};

}  // namespace eng
