#include <arpa/inet.h>
#include <curl/curl.h>
#include <engine/Http.h>
#include <engine/Runtime.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    ok = ok && curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
    ok = ok && curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        out.scheme = lower(scheme);
        out.host = host;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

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
        initCurlOnce();
        multi = curl_multi_init();
        hook = runtime.addTurnHook([this] { poll(); });
    }
    ~Impl() {
        *alive = false;
        hook.disconnect();
        drop();
        if (multi) curl_multi_cleanup(multi);
    }

    void drop() {
        ++generation;
        refused = false;
        onStatus = nullptr;
        onBody = nullptr;
        body.clear();
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
    }

    // Hands the outcome to the callbacks, which may replace or destroy this session.
    void deliver(int status, bool withBody) {
        auto statusFn = std::move(onStatus);
        auto bodyFn = std::move(onBody);
        std::string text = std::move(body);
        drop();
        const uint64_t gen = generation;
        const auto stillAlive = alive;
        if (statusFn) statusFn(status);
        if (!withBody || !*stillAlive || generation != gen) return;
        if (bodyFn) bodyFn(std::move(text));
    }

    void poll() {
        if (refused) {
            deliver(0, false);
            return;
        }
        if (!easy) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE || msg->easy_handle != easy) continue;
            const CURLcode result = msg->data.result;
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            deliver(static_cast<int>(code), result == CURLE_OK);
            return;  // the session may be gone now
        }
    }

    void start(const std::string& url, const HttpFields& fields, int timeoutMs) {
        UrlParts parts;
        if (!parseUrl(url, parts) ||
            !(parts.scheme == "https" || (parts.scheme == "http" && isLoopbackHost(parts.host)))) {
            if (parts.scheme == "http")
                std::fprintf(stderr, "zorvik: refused plain http to %s (only https leaves this machine)\n",
                             parts.host.c_str());
            refused = true;
            return;
        }
        easy = curl_easy_init();
        if (!easy) {
            refused = true;
            return;
        }
        const std::string form = formEncode(fields);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : DEFAULT_TIMEOUT_MS));
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        // Loopback traffic never goes through a proxy from the environment.
        if (parts.scheme == "http") curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(multi, easy);
    }
};

HttpSession::HttpSession() : HttpSession(Runtime::current()) {}

HttpSession::HttpSession(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

HttpSession::~HttpSession() = default;

void HttpSession::post(const std::string& url, const HttpFields& fields, int timeoutMs,
                       std::function<void(int)> onStatus, std::function<void(std::string)> onBody) {
    impl_->drop();
    impl_->onStatus = std::move(onStatus);
    impl_->onBody = std::move(onBody);
    impl_->start(url, fields, timeoutMs);
}

void HttpSession::cancel() { impl_->drop(); }

bool HttpSession::pending() const { return impl_->easy != nullptr || impl_->refused; }

bool HttpSession::allowedUrl(const std::string& url) {
    UrlParts parts;
    if (!parseUrl(url, parts)) return false;
    return parts.scheme == "https" || (parts.scheme == "http" && isLoopbackHost(parts.host));
}

std::string HttpSession::formEncode(const HttpFields& fields) {
    initCurlOnce();
    std::string out;
    auto escape = [](const std::string& s) {
        char* e = curl_easy_escape(nullptr, s.data(), static_cast<int>(s.size()));
        std::string r = e ? e : "";
        curl_free(e);
        return r;
    };
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += escape(name) + "=" + escape(value);
    }
    return out;
}

}  // namespace engine
