/*
 * Runs each HTTP request as a blocking libcurl transfer on its own thread and publishes the
 * response through a shared HttpCall. Send starts the thread, which calls Perform and then marks
 * itself finished, so that a later Send can join and drop it. All workers share one stop flag,
 * which OnProgress polls during a transfer; the destructor sets it before joining them. The mutex
 * guards the worker list alone, and workers do not take it.
 */
#include "engine/backend/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>

namespace eng {

namespace {

// libcurl's global setup has to be done before handles are used on several threads; call_once
// keeps clients created at the same time from running it twice.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of one request, shared by the two callbacks. It lives on Perform's stack, which outlasts
// the transfer.
struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLong = false;
    const std::atomic<bool>* stop = nullptr;
};

// libcurl takes a return value other than n as a write error and ends the transfer; tooLong lets
// Perform tell that case from a network fault. With a limit of 1000 bytes and 900 stored, a block
// of 100 still fits and one of 101 aborts.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLong = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

// A nonzero result aborts the transfer. libcurl also calls this while no data moves, so a silent
// server does not hold up shutdown.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* t = static_cast<Transfer*>(user);
    return t->stop->load() ? 1 : 0;
}

HttpResponse Perform(const HttpRequest& request, const CurlHttpSettings& settings, const std::atomic<bool>& stop) {
    HttpResponse response;
    std::string why;
    // Checked before the certificate file is read or a connection is made, so a refused address
    // costs no I/O.
    if (!HttpAddressAllowed(request.url, &why)) {
        response.outcome = HttpOutcome::Refused;
        response.error = why;
        return response;
    }
    // The certificate file is read here, bounded, rather than by the library, which would wait
    // for ever on a FIFO; one that cannot be used fails the request rather than trusting others.
    std::optional<std::string> ca;
    if (!settings.caFile.empty()) {
        ca = ReadCertificateFile(settings.caFile, &why);
        if (!ca) {
            response.outcome = HttpOutcome::NetworkError;
            response.error = "the certificate file " + why;
            return response;
        }
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.outcome = HttpOutcome::NetworkError;
        response.error = "the HTTP library could not start a request";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = settings.maxBodyBytes;
    transfer.stop = &stop;

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // A zero or negative timeout becomes 15 seconds; libcurl would read zero as no limit at all.
    const long timeoutMs = static_cast<long>(request.timeout.count() > 0 ? request.timeout.count() : 15000);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as an ordinary answer with its 3xx status, so the address checked
    // above is the one contacted.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Requests go straight to the host they name, never through a proxy: the environment's
    // proxy variables (http_proxy, HTTPS_PROXY, ALL_PROXY...) would otherwise carry plain http
    // in clear text to another machine. An empty proxy switches the variables off.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        // The copy flag makes libcurl keep its own bytes, since this blob goes out of scope before
        // the transfer runs.
        curl_blob blob{ca->data(), ca->size(), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    // Keeps libcurl from using signals for timeouts, which would not work with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this line OnProgress would not run and the stop
    // flag would go unseen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps just the pointer, so request must stay alive and unchanged until the
        // transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    // This means that an answer arrived, not that the server was content: a 404 is also Answered,
    // with 404 as its status.
    if (code == CURLE_OK) {
        response.outcome = HttpOutcome::Answered;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpOutcome::TimedOut;
        response.error = curl_easy_strerror(code);
    } else {
        response.outcome = HttpOutcome::NetworkError;
        // The library's own words name no address or data; the detailed error buffer would.
        response.error = transfer.tooLong ? "the answer is longer than allowed" : curl_easy_strerror(code);
    }
    // The handle refers to the header list without copying it, so the list is freed only after the
    // transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

// The finished flag is shared with the thread, which sets it as its last act.
struct CurlHttpClient::Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

CurlHttpClient::CurlHttpClient(CurlHttpSettings settings)
    : settings_(std::move(settings)), stop_(std::make_shared<std::atomic<bool>>(false)) {
    GlobalInitOnce();
}

CurlHttpClient::~CurlHttpClient() {
    // Set before joining; otherwise each join could last until its request's full timeout.
    stop_->store(true);
    std::lock_guard lock(mutex_);
    for (auto& w : workers_) {
        if (w->thread.joinable()) w->thread.join();
    }
}

// Called with mutex_ held. A set flag means that the thread has nothing left to do, so the join
// does not wait for a transfer.
void CurlHttpClient::ReapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->finished->load()) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<HttpCall> CurlHttpClient::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    std::lock_guard lock(mutex_);
    ReapFinished();
    auto worker = std::make_unique<Worker>();
    // The thread gets its own request and settings and shares the call and flags, so it uses
    // nothing of the client object itself.
    worker->thread = std::thread([call, request = std::move(request), settings = settings_, stop = stop_,
                                  finished = worker->finished] {
        call->Finish(Perform(request, settings, *stop));
        finished->store(true);
    });
    workers_.push_back(std::move(worker));
    return call;
}

}  // namespace eng
