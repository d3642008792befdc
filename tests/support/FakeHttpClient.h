#pragma once
// An HTTP client for tests: records every request and answers from a handler the test sets,
// at once or when the test releases the held answers.
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace eng {

class FakeHttpClient final : public HttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // Answers every request; the default answers 404 with an empty body.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // While holding, calls stay pending until ReleaseHeld (a slow server).
    void SetHolding(bool hold) { holding_ = hold; }
    void ReleaseHeld();

    std::shared_ptr<HttpCall> Send(HttpRequest request) override;

    const std::vector<HttpRequest>& requests() const { return requests_; }
    size_t pendingCount() const { return held_.size(); }

    static HttpResponse Answer(long status, std::string body);
    static HttpResponse Failure(HttpOutcome outcome, std::string error = "network down");

private:
    Handler handler_;
    bool holding_ = false;
    std::vector<HttpRequest> requests_;
    std::vector<std::pair<std::shared_ptr<HttpCall>, HttpRequest>> held_;
};

}  // namespace eng
