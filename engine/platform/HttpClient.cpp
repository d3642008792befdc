/*
 * Holds the parts of HTTP work that need no network: building requests, publishing an answer to
 * the waiting thread, encoding query text, and judging addresses and certificate files. The two
 * checks give their verdict as a return value and put the reason in *why, which they leave alone
 * on success.
 */
#include "engine/platform/HttpClient.h"

#include <cctype>

#include "engine/core/BoundedFile.h"

namespace eng {

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
    HttpRequest r;
    r.url = std::move(url);
    r.headers = std::move(headers);
    return r;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, HttpHeaders headers) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.headers = std::move(headers);
    // Appended after the caller's headers, so a Content-Type passed in by the caller stays in the
    // list beside this one.
    r.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    r.body = std::move(json);
    return r;
}

void HttpCall::Finish(HttpResponse response) {
    // A second answer is ignored, so a response that a reader may already hold a reference to does
    // not change.
    if (done()) return;
    response_ = std::move(response);
    // Must come after response_ is written. The release store pairs with the acquire load in
    // done(), so a thread that sees true also sees the complete response.
    done_.store(true, std::memory_order_release);
}

std::string UrlEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, where each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Without the cast, a byte above 0x7F could be negative, which isalnum does not accept and
        // the shifts below would turn into a bad index. The two UTF-8 bytes C3 A9 become "%C3%A9",
        // and a space becomes "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.x.y.z, written strictly as four decimal numbers.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t i = 0;
    // The <= lets a trailing dot be seen: for "127.0.0." the last pass starts at the end of the
    // text, finds an empty part and refuses.
    while (i <= host.size()) {
        const size_t dot = host.find('.', i);
        const std::string part = host.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
        if (part.empty() || part.size() > 3) return false;
        for (const char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        // At most three digits get this far, so stoi can neither throw nor overflow.
        if (std::stoi(part) > 255) return false;
        ++parts;
        if (dot == std::string::npos) break;
        i = dot + 1;
    }
    return parts == 4;
}

}  // namespace

bool HttpAddressAllowed(std::string_view url, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return refuse("the address holds blanks or control characters");
    }
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return refuse("the address has no scheme");
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = url.substr(schemeEnd + 3);
    const size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    // Refused before the host is cut out, since the cut below stops at the first colon: with
    // "localhost:x@" in front, the host would read as localhost whatever came after the '@'.
    if (authority.find('@') != std::string_view::npos) return refuse("the address carries a user name");
    std::string host;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return refuse("the address has a malformed host");
        // The brackets stay in the host, as IsLoopbackHost compares with "[::1]". Colons inside
        // them belong to the address and do not start a port.
        host = Lower(authority.substr(0, close + 1));
    } else {
        host = Lower(authority.substr(0, authority.find(':')));
    }
    if (host.empty()) return refuse("the address has no host");
    if (scheme == "https") return true;
    if (scheme == "http" && IsLoopbackHost(host)) return true;
    return refuse("only https addresses are allowed (plain http only to this machine)");
}

std::optional<std::string> ReadCertificateFile(const std::string& path, std::string* why) {
    BoundedFile file = ReadBoundedFile(path, kCertificateFileLimit);
    std::string problem = file.error;
    if (file.ok()) {
        const size_t begin = file.text.find("-----BEGIN CERTIFICATE-----");
        // The end marker is searched for from the begin marker onwards, so one that stands only
        // before it does not count. Just the markers are looked for; the certificate data is not
        // decoded.
        if (begin != std::string::npos && file.text.find("-----END CERTIFICATE-----", begin) != std::string::npos)
            return std::move(file.text);
        problem = "holds no PEM certificate";
    }
    if (why) *why = problem;
    return std::nullopt;
}

}  // namespace eng
