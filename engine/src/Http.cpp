/*
 * Sends form posts through libcurl, one request at a time per session, and reports the outcome by
 * callback. post either starts a transfer or marks the request refused; both outcomes wait for
 * poll, run by the runtime's turn hook, so post itself never calls back. drop is the one place
 * that ends a request, and post, cancel, deliver and the destructor all go through it. Addresses
 * are limited to https, plus plain http to a loopback host.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <engine/Http.h>
#include <engine/Runtime.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "DynamicLibrary.h"

namespace engine {

namespace {

// libcurl, with the thirty-odd libraries it brings (TLS, HTTP/2, SSH, LDAP, Kerberos...), was
// loaded and linked by every start and held 5.6 MB resident in the window; only the ranking service
// uses it, so it is loaded the first time a request or an address needs it.
struct Curl {
    // decltype only reads the type from the header, so naming the function here makes no link to
    // the library, yet calls through the pointer are type-checked like direct ones.
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_escape) easy_escape = nullptr;
};

// Null (after one line that says why) when libcurl cannot be loaded: every request then fails
// with status 0 and no address is allowed.
const Curl* loadCurl() {
    static detail::DynamicLibrary lib("libcurl.so.4");
    static Curl api;
    lib.bind(api.global_init, "curl_global_init");
    lib.bind(api.url, "curl_url");
    lib.bind(api.url_set, "curl_url_set");
    lib.bind(api.url_get, "curl_url_get");
    lib.bind(api.url_cleanup, "curl_url_cleanup");
    lib.bind(api.free, "curl_free");
    lib.bind(api.multi_init, "curl_multi_init");
    lib.bind(api.multi_cleanup, "curl_multi_cleanup");
    lib.bind(api.multi_add_handle, "curl_multi_add_handle");
    lib.bind(api.multi_remove_handle, "curl_multi_remove_handle");
    lib.bind(api.multi_perform, "curl_multi_perform");
    lib.bind(api.multi_info_read, "curl_multi_info_read");
    lib.bind(api.easy_init, "curl_easy_init");
    lib.bind(api.easy_cleanup, "curl_easy_cleanup");
    lib.bind(api.easy_setopt, "curl_easy_setopt");
    lib.bind(api.easy_getinfo, "curl_easy_getinfo");
    lib.bind(api.easy_escape, "curl_easy_escape");
    if (!lib.usable()) {
        std::fprintf(stderr, "zorvik: no HTTP (%s)\n", lib.error().c_str());
        return nullptr;
    }
    if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::fprintf(stderr, "zorvik: no HTTP (libcurl would not start)\n");
        return nullptr;
    }
    return &api;
}

// Loaded and initialised once, on first use.
const Curl* curl() {
    // A null result is kept too: after a failed load there is no second try.
    static const Curl* const api = loadCurl();
    return api;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isLoopbackHost(std::string host) {
    host = lower(host);
    if (!host.empty() && host.back() == '.') host.pop_back();
    if (host == "localhost" || host == "[::1]") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    return false;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

bool parseUrl(const std::string& url, UrlParts& out) {
    const Curl* c = curl();
    if (!c) return false;
    CURLU* u = c->url();
    if (!u) return false;
    // With flags 0, an address without a scheme, such as "example.com/a", is an error; no scheme
    // is guessed.
    bool ok = c->url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    ok = ok && c->url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
    ok = ok && c->url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        out.scheme = lower(scheme);
        out.host = host;
    }
    c->free(scheme);
    c->free(host);
    c->url_cleanup(u);
    return ok;
}

// The limit covers the whole body, not one chunk; a body of exactly MAX_BODY_BYTES still passes.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (body->size() + n > HttpSession::MAX_BODY_BYTES) return 0;  // ends the transfer as failed
    body->append(data, n);
    return n;
}

}  // namespace

struct HttpSession::Impl {
    Runtime& runtime;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool refused = false;  // the request was refused; status 0 goes out at the next turn
    std::string body;
    std::function<void(int)> onStatus;
    std::function<void(std::string)> onBody;
    // Moves on at every new request and cancel, so a delivery in progress can tell it was overtaken.
    uint64_t generation = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Connection hook;

    explicit Impl(Runtime& rt) : runtime(rt) {
        if (curl()) multi = curl()->multi_init();
        hook = runtime.addTurnHook([this] { poll(); });
    }
    // The hook goes first because it captures this. drop must then take the easy handle out before
    // multi_cleanup frees the multi handle.
    ~Impl() {
        *alive = false;
        hook.disconnect();
        drop();
        if (multi) curl()->multi_cleanup(multi);
    }

    // Forgets the request without calling back, and may be called when none is running. The easy
    // handle leaves the multi handle before its own cleanup, as libcurl requires.
    void drop() {
        ++generation;
        refused = false;
        onStatus = nullptr;
        onBody = nullptr;
        body.clear();
        if (easy) {
            curl()->multi_remove_handle(multi, easy);
            curl()->easy_cleanup(easy);
            easy = nullptr;
        }
    }

    // Hands the outcome to the callbacks, which may replace or destroy this session.
    void deliver(int status, bool withBody) {
        // The outcome is moved to locals and the session reset before any callback runs, so a
        // callback can post again without its new request being wiped afterwards.
        auto statusFn = std::move(onStatus);
        auto bodyFn = std::move(onBody);
        std::string text = std::move(body);
        drop();
        // Read after drop has moved it on. If it is 5 here and statusFn posts again, it becomes 6
        // and the old body is discarded.
        const uint64_t gen = generation;
        const auto stillAlive = alive;
        if (statusFn) statusFn(status);
        // The flag is tested before generation, which is a member and must not be read once the
        // session is gone.
        if (!withBody || !*stillAlive || generation != gen) return;
        if (bodyFn) bodyFn(std::move(text));
    }

    void poll() {
        if (refused) {
            deliver(0, false);
            return;
        }
        if (!easy) return;
        const Curl* c = curl();
        int running = 0;
        // Does what it can without waiting, so the transfer moves on a little at each turn.
        c->multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = c->multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE || msg->easy_handle != easy) continue;
            const CURLcode result = msg->data.result;
            long code = 0;
            c->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            // The code is 0 when no response came. A 404 is a completed transfer and delivers its
            // body, while a transfer that breaks off after the headers gives its status and no
            // body.
            deliver(static_cast<int>(code), result == CURLE_OK);
            return;  // the session may be gone now
        }
    }

    void start(const std::string& url, const HttpFields& fields, int timeoutMs) {
        UrlParts parts;
        // The same rule stands in allowedUrl; change both together, or it will approve addresses
        // that are refused here.
        if (!parseUrl(url, parts) ||
            !(parts.scheme == "https" || (parts.scheme == "http" && isLoopbackHost(parts.host)))) {
            if (parts.scheme == "http")
                std::fprintf(stderr, "zorvik: refused plain http to %s (only https leaves this machine)\n",
                             parts.host.c_str());
            refused = true;
            return;
        }
        const Curl* c = curl();  // there: parseUrl succeeded
        easy = multi ? c->easy_init() : nullptr;
        if (!easy) {
            refused = true;
            return;
        }
        auto setopt = c->easy_setopt;
        const std::string form = formEncode(fields);
        setopt(easy, CURLOPT_URL, url.c_str());
        setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is reported as its 3xx status, so the request never moves on to an address
        // that was not checked above.
        setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        setopt(easy, CURLOPT_NOSIGNAL, 1L);
        setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : DEFAULT_TIMEOUT_MS));
        setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes during the
        // call. A copy is needed because form ends with this function while the transfer goes on.
        setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        setopt(easy, CURLOPT_WRITEFUNCTION, &collectBody);
        setopt(easy, CURLOPT_WRITEDATA, &body);
        // Loopback traffic never goes through a proxy from the environment.
        if (parts.scheme == "http") setopt(easy, CURLOPT_PROXY, "");
        c->multi_add_handle(multi, easy);
    }
};

HttpSession::HttpSession() : HttpSession(Runtime::current()) {}

HttpSession::HttpSession(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

HttpSession::~HttpSession() = default;

void HttpSession::post(const std::string& url, const HttpFields& fields, int timeoutMs,
                       std::function<void(int)> onStatus, std::function<void(std::string)> onBody) {
    // Ends an earlier request silently. It must come before the new callbacks are stored, since
    // drop clears them.
    impl_->drop();
    impl_->onStatus = std::move(onStatus);
    impl_->onBody = std::move(onBody);
    impl_->start(url, fields, timeoutMs);
}

void HttpSession::cancel() { impl_->drop(); }

// A refused request counts as pending until poll reports it. deliver resets the session first, so
// this is already false when onStatus starts.
bool HttpSession::pending() const { return impl_->easy != nullptr || impl_->refused; }

bool HttpSession::allowedUrl(const std::string& url) {
    UrlParts parts;
    if (!parseUrl(url, parts)) return false;
    return parts.scheme == "https" || (parts.scheme == "http" && isLoopbackHost(parts.host));
}

// The field "a b" with the value "1&2" becomes a%20b=1%262, so separators inside the data cannot
// be taken for real ones.
std::string HttpSession::formEncode(const HttpFields& fields) {
    const Curl* c = curl();
    std::string out;
    if (!c) return out;  // nothing can be sent without it
    auto escape = [c](const std::string& s) {
        char* e = c->easy_escape(nullptr, s.data(), static_cast<int>(s.size()));
        std::string r = e ? e : "";
        c->free(e);
        return r;
    };
    for (const auto& [name, value] : fields) {
        // Even an empty name and value leave "=" in out, so this test is true from the second
        // field on.
        if (!out.empty()) out += '&';
        out += escape(name) + "=" + escape(value);
    }
    return out;
}

}  // namespace engine
