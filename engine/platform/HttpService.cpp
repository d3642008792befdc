#include "engine/platform/HttpService.h"

namespace eng {

namespace {

class NoHttpClient final : public HttpClient {
public:
    std::shared_ptr<HttpCall> Send(HttpRequest) override {
        auto call = std::make_shared<HttpCall>();
        HttpResponse r;
        r.outcome = HttpOutcome::Refused;
        r.error = "no HTTP client is installed";
        // Finished before it is returned, so a caller waiting on done() does not wait at all.
        call->Finish(std::move(r));
        return call;
    }
};

}  // namespace

HttpService::HttpService() : client_(std::make_unique<NoHttpClient>()) {}
HttpService::~HttpService() = default;

HttpClient& HttpService::Client() { return Engine::Get().Service<HttpService>().client(); }

void HttpService::SetClient(std::unique_ptr<HttpClient> client) {
    // Null brings back the refusing client, which keeps client_ non-null for client() to
    // dereference.
    client_ = client ? std::move(client) : std::make_unique<NoHttpClient>();
}

}  // namespace eng
