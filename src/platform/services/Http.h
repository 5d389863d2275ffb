#pragma once
// The one HTTP client of the outside services, on libcurl's multi interface: requests run side by side without
// blocking a frame, and Poll, called once per frame, moves them on. Only http and https are spoken, TLS
// certificates and host names are always verified, and each request has limits on its time and on the size of its
// answer. A redirect is followed only within the request's own origin (scheme, host and port): one to another
// origin fails the request, so that nothing a request carries (a body, a login, a header) goes where it was not
// sent.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::services {

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::chrono::milliseconds timeout{20000};
    std::chrono::milliseconds connectTimeout{8000};
    // Gives up once nothing has arrived for this long, however long the whole may take; zero: never.
    std::chrono::milliseconds stallTimeout{0};
    std::size_t maxBytes = 8u << 20;
    std::function<void(std::size_t received, std::size_t total)> progress;  // total is 0 while unknown
};

struct HttpResponse {
    int status = 0;  // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // why the transfer failed (time, size, connection, TLS); empty when an answer came

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

namespace Http {

/// True for an absolute http:// or https:// address with a host.
bool IsWebAddress(const std::string& url);
/// True when the address's host is this machine (localhost, 127.x.x.x, ::1).
bool IsLoopback(const std::string& url);

/// Starts a request; `done` runs inside a later Poll, never inside Start. An address that is not http or https
/// fails that way too. Returns an id for Cancel.
int Start(HttpRequest request, std::function<void(HttpResponse)> done);
/// Drops a running request; its `done` never runs.
void Cancel(int id);
/// Moves every running transfer on without waiting, and finishes those that are done.
void Poll();
/// Number of requests not yet finished.
std::size_t Running();
/// Polls, waiting on the sockets, until nothing runs or `limit` has passed.
void Drain(std::chrono::milliseconds limit);

}  // namespace Http
}  // namespace platform::services
