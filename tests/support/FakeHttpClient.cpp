/*
 * Records each request, then refuses, holds or answers it through the handler, finishing the
 * shared call the caller already has.
 */
#include "support/FakeHttpClient.h"

namespace eng {

HttpResponse FakeHttpClient::Answer(long status, std::string body) {
    HttpResponse r;
    r.outcome = HttpOutcome::Answered;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse FakeHttpClient::Failure(HttpOutcome outcome, std::string error) {
    HttpResponse r;
    r.outcome = outcome;
    r.error = std::move(error);
    return r;
}

std::shared_ptr<HttpCall> FakeHttpClient::Send(HttpRequest request) {
    requests_.push_back(request);
    auto call = std::make_shared<HttpCall>();
    std::string why;
    // Checked before holding, so a refused address fails at once and never reaches the handler.
    if (!HttpAddressAllowed(request.url, &why)) {
        call->Finish(Failure(HttpOutcome::Refused, why));
        return call;
    }
    if (holding_) {
        held_.emplace_back(call, std::move(request));
        return call;
    }
    call->Finish(handler_ ? handler_(request) : Answer(404, ""));
    return call;
}

void FakeHttpClient::ReleaseHeld() {
    // Taken out first, so a handler that sends again while holding adds to a fresh list, not the
    // one being walked.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [call, request] : held) call->Finish(handler_ ? handler_(request) : Answer(404, ""));
}

}  // namespace eng
