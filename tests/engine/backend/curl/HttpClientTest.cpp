/*
 * Checks the HTTP code from address rules up to real transfers. The encoding and address tests
 * call plain functions, the fake client is driven by hand, and the curl tests send to small
 * servers that the tests create themselves. Send hands back a call object; the curl tests poll it
 * through WaitFor, then compare the response with what the server recorded. A server has to be up
 * before its port, base URL or certificate file is of use, so the tests assert that first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/backend/curl/CurlHttpClient.h"
#include "support/FakeHttpClient.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpService.h"
#include "support/https/TestHttpsServer.h"

namespace {

using namespace std::chrono_literals;

// A copy of the answer: the call may go with the expression that made it.
eng::HttpResponse WaitFor(const std::shared_ptr<eng::HttpCall>& call, std::chrono::seconds limit = 20s) {
    // The limit keeps a call that never finishes from hanging the run, and a steady clock cannot
    // be stretched by a change of the system time. When the limit passes, the response comes from
    // a call that is not done, so the caller's own checks have to catch it.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!call->done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    return call->response();
}

TEST(HttpAddress, EncodesQueryValuesAsUtf8) {
    EXPECT_EQ(eng::UrlEncode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20, not '+', and a literal '+' becomes %2B below, so a server that decodes
    // the query as form data still reads the same text.
    EXPECT_EQ(eng::UrlEncode("a&b=c d"), "a%26b%3Dc%20d");
    // Each of the two characters is three bytes in UTF-8, hence six escapes.
    EXPECT_EQ(eng::UrlEncode("张三"), "%E5%BC%A0%E4%B8%89");
    EXPECT_EQ(eng::UrlEncode("1+2?#/%"), "1%2B2%3F%23%2F%25");
}

TEST(HttpAddress, OnlyHttpsLeavesTheMachine) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://id.example.com/verify", true},
        {"HTTPS://id.example.com:8443/x?a=1", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.1.2.3/x", true},
        {"http://localhost:99/", true},
        {"http://[::1]:99/", true},
        {"http://id.example.com/verify", false},
        {"http://127.0.0.1.evil.com/", false},
        {"http://127.0.0.1@evil.com/", false},
        {"http://127.0.0.999/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"id.example.com", false},
        {"https://a.com/ x", false},
        {"https://a.com/\r\nHost: b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::HttpAddressAllowed(c.url), c.allowed) << c.url;
}

TEST(FakeHttpClient, RecordsAndHoldsAnswersUntilReleased) {
    eng::FakeHttpClient client;
    // The body repeats the URL, so the check below also shows which request was answered.
    client.SetHandler([](const eng::HttpRequest& r) { return eng::FakeHttpClient::Answer(200, r.url); });
    client.SetHolding(true);
    auto call = client.Send(eng::HttpRequest::Get("https://a.example/x"));
    EXPECT_FALSE(call->done());
    client.ReleaseHeld();
    ASSERT_TRUE(call->done());
    EXPECT_EQ(call->response().body, "https://a.example/x");
    // No release follows this Send, so a refusal has to be complete by the time Send returns.
    auto refused = client.Send(eng::HttpRequest::Get("http://a.example/x"));
    ASSERT_TRUE(refused->done());
    EXPECT_EQ(refused->response().outcome, eng::HttpOutcome::Refused);
    // One answered and one refused: refused requests are recorded too.
    EXPECT_EQ(client.requests().size(), 2u);
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so every test starts with a server that
    // has seen nothing. The echoed method tells a GET answer from a POST answer.
    testsupport::TestHttpsServer server{[](const testsupport::SeenRequest& r) {
        if (r.path == "/fail") return testsupport::ServerAnswer{500, "{\"error\":1}"};
        return testsupport::ServerAnswer{200, "{\"echo\":\"" + r.method + "\"}"};
    }};
};

TEST_F(CurlHttpClientTest, GetAndPostReachTheServerWithHeadersAndBody) {
    ASSERT_TRUE(server.running());
    eng::CurlHttpClient client({server.caFile()});
    // The '&' inside the name must arrive as %26; left bare it would end the parameter and start
    // another.
    auto get = client.Send(eng::HttpRequest::Get(server.baseUrl() + "/verify?cardno=1&name=" + eng::UrlEncode("张&三"),
                                                 {{"Authorization", "APPCODE abc"}}));
    // Sent before the first call is waited for, so the two may be in flight together.
    auto post = client.Send(eng::HttpRequest::PostJson(server.baseUrl() + "/record", "{\"realname\":\"张三\"}"));
    // WaitFor returns by value; binding the result to a const reference keeps that copy alive to
    // the end of the test.
    const eng::HttpResponse& g = WaitFor(get);
    const eng::HttpResponse& p = WaitFor(post);
    ASSERT_TRUE(g.statusOk()) << g.error;
    ASSERT_TRUE(p.statusOk()) << p.error;
    EXPECT_EQ(g.body, "{\"echo\":\"GET\"}");
    EXPECT_EQ(p.body, "{\"echo\":\"POST\"}");

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    // The requests may arrive in either order, so they are told apart by method and not by index.
    for (const auto& r : seen) {
        if (r.method == "GET") {
            EXPECT_EQ(r.path, "/verify");
            EXPECT_EQ(r.query, "cardno=1&name=%E5%BC%A0%26%E4%B8%89");
            EXPECT_EQ(r.header("Authorization"), "APPCODE abc");
        } else {
            EXPECT_EQ(r.path, "/record");
            EXPECT_EQ(r.header("Content-Type"), "application/json;charset=utf-8");
            EXPECT_EQ(r.body, "{\"realname\":\"张三\"}");
        }
    }
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAnAnswerNotANetworkError) {
    ASSERT_TRUE(server.running());
    eng::CurlHttpClient client({server.caFile()});
    const eng::HttpResponse& r = WaitFor(client.Send(eng::HttpRequest::Get(server.baseUrl() + "/fail")));
    EXPECT_TRUE(r.transportOk());
    EXPECT_FALSE(r.statusOk());
    EXPECT_EQ(r.status, 500);
}

TEST_F(CurlHttpClientTest, AnUntrustedCertificateIsRefused) {
    ASSERT_TRUE(server.running());
    eng::CurlHttpClient client;  // the system's store does not know the test's certificate
    const eng::HttpResponse& r = WaitFor(client.Send(eng::HttpRequest::Get(server.baseUrl() + "/verify")));
    EXPECT_EQ(r.outcome, eng::HttpOutcome::NetworkError);
    // The handshake fails before any HTTP is sent, so the server's handler has no request to
    // record.
    EXPECT_TRUE(server.seen().empty());
}

TEST(CurlHttpClient, ATrustedCertificateForAnotherNameIsRefused) {
    // Listens where the request goes and is trusted, but names another host.
    testsupport::TestHttpsServer server([](const testsupport::SeenRequest&) { return testsupport::ServerAnswer{}; },
                                        "DNS:id.example.test");
    ASSERT_TRUE(server.running());
    // Trusting the server's file rules out the failure of the test above, which leaves the name as
    // the only reason to refuse.
    eng::CurlHttpClient client({server.caFile()});
    const eng::HttpResponse& r = WaitFor(client.Send(eng::HttpRequest::Get(server.baseUrl() + "/verify")));
    EXPECT_EQ(r.outcome, eng::HttpOutcome::NetworkError);
    EXPECT_TRUE(server.seen().empty());
}

TEST(CurlHttpClient, AnAnswerLongerThanTheCapIsAFailure) {
    constexpr size_t kCap = 4096;
    testsupport::TestHttpsServer server([](const testsupport::SeenRequest& r) {
        // The path carries the wanted size: "/4097" loses its slash and gives 4097 bytes.
        return testsupport::ServerAnswer{200, std::string(std::stoul(r.path.substr(1)), 'a')};
    });
    ASSERT_TRUE(server.running());
    eng::CurlHttpClient client({server.caFile(), kCap});
    struct Case {
        size_t size;
        bool ok;
    } cases[] = {{kCap, true}, {kCap + 1, false}, {kCap * 64, false}};
    // The cap is inclusive: 4096 bytes pass and 4097 fail. A failed answer has an empty body, not
    // the first 4096 bytes, so a caller cannot take a cut answer for a whole one.
    for (const Case& c : cases) {
        const eng::HttpResponse& r =
            WaitFor(client.Send(eng::HttpRequest::Get(server.baseUrl() + "/" + std::to_string(c.size))));
        EXPECT_EQ(r.statusOk(), c.ok) << c.size;
        EXPECT_EQ(r.body.size(), c.ok ? c.size : 0u) << c.size;
        EXPECT_EQ(r.outcome, c.ok ? eng::HttpOutcome::Answered : eng::HttpOutcome::NetworkError) << c.size;
    }
}

TEST(CurlHttpClient, NoRequestGoesThroughTheEnvironmentsProxy) {
    // Answers 502, so a request that went this way would fail the status check as well as leave a
    // record here.
    testsupport::RecordingListener proxy("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    testsupport::RecordingListener plain("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    testsupport::TestHttpsServer secure([](const testsupport::SeenRequest&) { return testsupport::ServerAnswer{200, "ok"}; });
    ASSERT_GT(proxy.port(), 0);
    ASSERT_GT(plain.port(), 0);
    ASSERT_TRUE(secure.running());
    // Set before the client is built and kept until the test ends, so it is in force whether the
    // variables are read at construction or at each request.
    testsupport::ProxyEnvironment environment(proxy.url());
    eng::CurlHttpClient client({secure.caFile()});
    // Both schemes are tried because curl picks its proxy by the scheme of the URL.
    const std::string urls[] = {plain.url() + "/verify?cardno=1&name=a", secure.baseUrl() + "/verify?cardno=1&name=a"};
    for (const std::string& url : urls) {
        const eng::HttpResponse& r =
            WaitFor(client.Send(eng::HttpRequest::Get(url, {{"Authorization", "APPCODE 0123"}})));
        EXPECT_TRUE(r.statusOk()) << url << ": " << r.error;
        EXPECT_EQ(r.body, "ok") << url;
    }
    EXPECT_EQ(plain.received().size(), 1u);
    EXPECT_EQ(secure.seen().size(), 1u);
    // The streamed text is evaluated only when the check fails, that is when the list has a front
    // element.
    EXPECT_TRUE(proxy.received().empty()) << proxy.received().front();
}

TEST_F(CurlHttpClientTest, ACertificateFileThatCannotBeUsedFailsTheRequestAtOnce) {
    ASSERT_TRUE(server.running());
    const std::string fifo = server.caFile() + ".fifo";
    ::unlink(fifo.c_str());
    // mkfifo fails if the path exists, hence the unlink before it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string caFile;
        const char* says;
    };
    const Case cases[] = {
        {fifo, "the certificate file is not a regular file"},  // no writer: the request must not wait for one
        {"/dev/zero", "the certificate file is not a regular file"},
        {server.caFile() + ".none", "the certificate file does not exist"},
    };
    for (const Case& c : cases) {
        eng::CurlHttpClient client({c.caFile});
        // A client that blocked on opening the pipe, or read /dev/zero for an end that never
        // comes, would still be unfinished after these 5 seconds and fail the checks.
        const eng::HttpResponse& r = WaitFor(client.Send(eng::HttpRequest::Get(server.baseUrl() + "/verify")), 5s);
        EXPECT_EQ(r.outcome, eng::HttpOutcome::NetworkError) << c.caFile;
        EXPECT_EQ(r.error, c.says) << c.caFile;
    }
    EXPECT_TRUE(server.seen().empty()) << "nothing was sent without the certificates asked for";
    ::unlink(fifo.c_str());
}

TEST(CurlHttpClient, AServerThatNeverAnswersTimesOut) {
    testsupport::SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    eng::CurlHttpClient client;
    eng::HttpRequest request = eng::HttpRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/x");
    // Far below the 5 seconds allowed at the end, which leaves room for a slow machine.
    request.timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const eng::HttpResponse& r = WaitFor(client.Send(request));
    EXPECT_EQ(r.outcome, eng::HttpOutcome::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(CurlHttpClient, PlainHttpOffTheMachineIsNeverSent) {
    eng::CurlHttpClient client;
    const eng::HttpResponse& r = WaitFor(client.Send(eng::HttpRequest::Get("http://example.com/")));
    // Refused, not NetworkError: this tells the address rule from a machine that is merely
    // offline.
    EXPECT_EQ(r.outcome, eng::HttpOutcome::Refused);
}

TEST(CurlHttpClient, DestroyingTheClientAbortsWhatIsInFlight) {
    testsupport::SilentServer silent;
    auto client = std::make_unique<eng::CurlHttpClient>();
    auto call = client->Send(eng::HttpRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/x"));
    const auto start = std::chrono::steady_clock::now();
    // Destruction has to finish the pending call without waiting for the server. The test's shared
    // pointer keeps the call readable after the client is gone.
    client.reset();
    EXPECT_TRUE(call->done());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace

TEST(HttpService, RefusesEverythingUntilAClientIsInstalled) {
    eng::Engine engine;
    // The address itself is an allowed one, so the refusal can only come from the lack of a
    // client.
    auto refused = eng::HttpService::Client().Send(eng::HttpRequest::Get("https://a.example/"));
    ASSERT_TRUE(refused->done());
    EXPECT_EQ(refused->response().outcome, eng::HttpOutcome::Refused);

    auto fake = std::make_unique<eng::FakeHttpClient>();
    // Taken before the move: the service owns the client from then on, and this pointer is good
    // only while the service keeps it.
    eng::FakeHttpClient* seen = fake.get();
    engine.Service<eng::HttpService>().SetClient(std::move(fake));
    eng::HttpService::Client().Send(eng::HttpRequest::Get("https://a.example/"));
    EXPECT_EQ(seen->requests().size(), 1u);
}
