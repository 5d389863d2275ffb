/*
 * Runs HTTP requests on one libcurl multi handle, kept with the table of running transfers in a
 * single Client created on first use. Start assigns an id and passes the request to Launch, which
 * prepares a curl handle; data moves only while Poll drives the handles. Poll takes out each
 * finished transfer and either launches the next leg of its redirect under the same id or calls
 * `done`. Refused addresses wait in a list, so that their `done` also runs from Poll. The Client
 * is shared without a lock, so all calls belong on one thread.
 */
#include "platform/services/Http.h"

#include <algorithm>
#include <map>
#include <memory>

#include <curl/curl.h>

#include "platform/core/ErrorBoundary.h"

namespace platform::services::Http {
namespace {

// One leg of a request, from Launch to Release. curl holds its raw address and a pointer into
// `request.body`, so it lives on the heap and stays unchanged there until its handle is released.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::function<void(HttpResponse)> done;
    std::string body;
    bool tooLarge = false;
    int redirects = 0;
};

constexpr long kMaxRedirects = 5;

struct Client {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> refused;  // finished at the next Poll
    int nextId = 1;

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    // Transfers still running are dropped without calling `done`. Their handles have to leave the
    // multi handle before it is cleaned up.
    ~Client() {
        for (auto& [id, t] : transfers) Release(*t);
        curl_multi_cleanup(multi);
    }
    // The order matters: the easy handle leaves the multi handle before it is destroyed, and the
    // header list, which curl does not copy, is freed last.
    void Release(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
    }
};

Client& client() {
    static Client c;
    return c;
}

// Appends a chunk unless the body would outgrow maxBytes. With a limit of 100 and 90 bytes held, a
// chunk of 10 is kept and one of 11 ends the transfer. curl reports that as a write error, so
// `tooLarge` records the real reason for Poll.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t.body.size() + n > t.request.maxBytes) {
        t.tooLarge = true;
        return 0;  // stops the transfer
    }
    t.body.append(data, n);
    return n;
}

// Stops an answer as soon as its announced size exceeds the limit, before the body is collected; a
// nonzero return makes curl abort. While the size is unknown `total` is 0, and OnData alone
// enforces the limit.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (total > 0 && static_cast<std::size_t>(total) > t.request.maxBytes) {
        t.tooLarge = true;
        return 1;
    }
    if (t.request.progress) t.request.progress(static_cast<std::size_t>(now), static_cast<std::size_t>(total));
    return 0;
}

std::string Scheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string s = url.substr(0, colon);
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, which is undefined
    // behaviour.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Host(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos) return {};
    start += 3;
    auto end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.find(':'));
}

// "scheme://host:port", lower case, without any user part: a redirect is followed only where this stays the same.
std::string Origin(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos) return {};
    auto end = url.find_first_of("/?#", start + 3);
    std::string authority = url.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::string origin = Scheme(url) + "://" + authority;
    for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return origin;
}

// Configures a handle for `t` and gives the transfer to the table. The pointers passed to curl
// stay valid because moving the unique_ptr does not move the Transfer. Each redirect leg comes
// through here too, with a new handle and the full timeout again.
void Launch(Client& c, std::unique_ptr<Transfer> t) {
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed in Poll, and only within the request's own origin.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t->request.timeout.count()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->request.connectTimeout.count()));
    // curl counts low-speed time in whole seconds, so 2500 ms becomes 2 and 400 ms is raised to 1,
    // as 0 would switch the check off.
    if (t->request.stallTimeout.count() > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                         std::max(1L, static_cast<long>(t->request.stallTimeout.count() / 1000)));
    }
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Brindlecove");
    if (t->request.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    }
    for (const auto& h : t->request.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    // An empty "Expect:" removes the header curl may add to larger POSTs, which would make it wait
    // for a 100 Continue before sending the body.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(c.multi, e);
    const int id = t->id;
    c.transfers.emplace(id, std::move(t));
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The next leg of a request answered with a redirect to its own origin: the same request at the new address (a
// GET after 301, 302 and 303, as browsers do). None when the answer is no redirect to follow; `refusal` says why
// a redirect is not followed (another origin, too many in a row).
std::unique_ptr<Transfer> FollowRedirect(Transfer& t, long status, std::string& refusal) {
    if (!IsRedirect(status)) return nullptr;
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    // A redirect status without a Location is no error here: the answer goes to `done` with its
    // 3xx status, and Ok() is false.
    if (!location) return nullptr;
    if (t.redirects >= kMaxRedirects) {
        refusal = "more than " + std::to_string(kMaxRedirects) + " redirects in a row";
        return nullptr;
    }
    if (Origin(location) != Origin(t.request.url)) {
        refusal = "redirected to another origin (" + Origin(location) + "), which is not followed";
        return nullptr;
    }
    auto next = std::make_unique<Transfer>();
    next->id = t.id;
    next->request = t.request;
    // `done` moves to the next leg only after every refusal check, so a refused redirect can still
    // be reported through `t`. Keeping the id lets Cancel reach the request on any leg.
    next->done = std::move(t.done);
    next->redirects = t.redirects + 1;
    next->request.url = location;
    // Of the statuses IsRedirect accepts, this covers 301, 302 and 303; 307 and 308 repeat the
    // POST with its body.
    if (status <= 303 && next->request.method == "POST") {
        next->request.method = "GET";
        next->request.body.clear();
    }
    return next;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    std::string scheme = Scheme(url);
    if (scheme != "http" && scheme != "https") return false;
    if (Host(url).empty()) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\') return false;
    return true;
}

bool IsLoopback(const std::string& url) {
    std::string host = Host(url);
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

int Start(HttpRequest request, std::function<void(HttpResponse)> done) {
    Client& c = client();
    int id = c.nextId++;
    if (!IsWebAddress(request.url)) {
        c.refused.push_back({std::move(done), HttpResponse{0, {}, "only http and https addresses are fetched"}});
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->done = std::move(done);
    Launch(c, std::move(t));
    return id;
}

void Cancel(int id) {
    Client& c = client();
    auto it = c.transfers.find(id);
    if (it == c.transfers.end()) return;
    c.Release(*it->second);
    c.transfers.erase(it);
}

void Poll() {
    Client& c = client();
    // Moved aside first, because a callback may call Start and add to `c.refused` during the loop;
    // such an entry waits for the next Poll.
    auto refused = std::move(c.refused);
    c.refused.clear();
    for (auto& [done, response] : refused) Guard("http request", [&] { done(response); });
    if (c.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(c.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(c.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        auto it = c.transfers.find(raw->id);
        // Out of the table before `done` runs, so the callback can start or cancel requests
        // without touching this one, and Running no longer counts it.
        std::unique_ptr<Transfer> t = std::move(it->second);
        c.transfers.erase(it);
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Copied now, since curl's message is no longer valid once the handle is removed in
        // Release.
        CURLcode result = msg->data.result;
        std::string refusal;
        if (result == CURLE_OK) {
            if (auto next = FollowRedirect(*t, status, refusal)) {
                c.Release(*t);
                if (!IsWebAddress(next->request.url)) {
                    c.refused.push_back({std::move(next->done),
                                         HttpResponse{0, {}, "redirected to an address that is not http or https"}});
                    continue;
                }
                Launch(c, std::move(next));
                continue;
            }
        }
        // A refused redirect is a successful transfer to curl, so its reason is checked first.
        if (!refusal.empty()) {
            response.error = refusal;
        } else if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer is larger than " + std::to_string(t->request.maxBytes) + " bytes";
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            double seconds = 0;
            curl_easy_getinfo(t->easy, CURLINFO_TOTAL_TIME, &seconds);
            // curl uses one code for both time limits, so the elapsed time tells them apart. With
            // a timeout of 20000 ms, ending at 9 s counts as stalled and ending at 19.8 s as the
            // overall limit.
            const bool stalled =
                t->request.stallTimeout.count() > 0 && seconds * 1000 < t->request.timeout.count() - 500;
            response.error = stalled
                                 ? "nothing arrived for " + std::to_string(t->request.stallTimeout.count()) + " ms"
                                 : "no complete answer within " + std::to_string(t->request.timeout.count()) + " ms";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        }
        response.body = std::move(t->body);
        c.Release(*t);
        Guard("http request", [&] { t->done(std::move(response)); });
    }
}

std::size_t Running() {
    Client& c = client();
    return c.transfers.size() + c.refused.size();
}

// Requests started by callbacks meanwhile are waited for too. Each socket wait lasts at most 20
// ms, so the limit is checked often; what is still running afterwards stays in the table.
void Drain(std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    Client& c = client();
    while (Running() > 0 && std::chrono::steady_clock::now() < until) {
        Poll();
        if (!c.transfers.empty()) curl_multi_poll(c.multi, nullptr, 0, 20, nullptr);
    }
}

}  // namespace platform::services::Http
