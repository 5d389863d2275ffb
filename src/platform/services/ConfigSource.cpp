/*
 * Fetches the tuning as a map of key to text, from a folder or over HTTP. Fetch asks the failure
 * switch first; then ReadFolder runs inside the call, while an address goes through Http::Start
 * and its body through ReadObject. Success and failure alike end in one ConfigFetch posted to the
 * main queue, so `done` is not called from within Fetch.
 */
#include "platform/services/ConfigSource.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/MainQueue.h"
#include "platform/json/Depth.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

namespace fs = std::filesystem;

// Reads the folder's keys into `values`, counting their bytes into `bytes`; false once they pass the limit.
bool ReadInto(const std::string& folder, ConfigValues& values, std::size_t& bytes) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
        std::string key = entry.path().stem().string();
        // The stem of `a.b.json` is `a.b`, so a file with an extra dot is passed over rather than
        // becoming a key.
        if (!DataFolder::IsPlainName(key) || key.find('.') != std::string::npos) continue;
        const std::uintmax_t size = entry.file_size(ec);
        // Written as a subtraction so that a huge size cannot overflow a sum; `bytes` never
        // exceeds the limit, so the difference cannot wrap.
        if (ec || size > kMaxTuningBytes - bytes) return false;
        if (auto text = DataFolder::Read(entry.path().string())) {
            if (text->size() > kMaxTuningBytes - bytes) return false;  // grown since it was measured
            bytes += text->size();
            values[key] = std::move(*text);
        }
    }
    return true;
}

}  // namespace

ConfigSource::ConfigSource(std::string location, std::string overlay, std::string query)
    : location_(std::move(location)), overlay_(std::move(overlay)), query_(std::move(query)) {
    address_ = location_.rfind("http://", 0) == 0 || location_.rfind("https://", 0) == 0;
}

ConfigFetch ConfigSource::ReadFolder(const std::string& folder, const std::string& overlay) {
    ConfigFetch out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        out.error = "The tuning folder " + folder +
                    " does not exist: pass --tuning with the folder or address of "
                    "the tuning.";
        return out;
    }
    // One count runs across both folders, and a replaced key still counts: 10 MiB plus a 7 MiB
    // overlay is refused even if the overlay replaces every key. The overlay is read second so
    // that its keys win, and a missing one is ignored.
    std::size_t bytes = 0;
    const bool whole = ReadInto(folder, out.values, bytes) &&
                       (overlay.empty() || !fs::is_directory(overlay, ec) || ReadInto(overlay, out.values, bytes));
    if (!whole) {
        out.values.clear();
        out.error = "The tuning in " + folder + (overlay.empty() ? "" : " and " + overlay) + " holds more than " +
                    std::to_string(kMaxTuningBytes) + " bytes.";
        return out;
    }
    out.ok = true;
    return out;
}

ConfigFetch ConfigSource::ReadObject(const std::string& text, const std::string& where) {
    ConfigFetch out;
    if (json::NestedTooDeep(text)) {
        out.error = "The tuning at " + where + " is " + json::TooDeepReason() + ".";
        return out;
    }
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so the next check catches both cases.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        out.error = "The tuning at " + where + " is not one JSON object of keys.";
        return out;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!DataFolder::IsPlainName(key)) continue;
        // For {"A": "x", "B": {"n": 1}} the values are `x` without quotes and `{"n":1}`.
        out.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    out.ok = true;
    return out;
}

// `done` must hold a function, as it is called unchecked. The callbacks capture copies and not
// `this`, so the source may be gone by the time the answer comes.
void ConfigSource::Fetch(std::function<void(ConfigFetch)> done) const {
    auto answer = [done](ConfigFetch f) {
        MainQueue::Post([done, f = std::move(f)] { done(f); }, "remote configuration");
    };
    if (Failures::Fails(Service::Config)) {
        ConfigFetch f;
        f.error = "Fetching the tuning failed: the configuration service is switched to fail.";
        return answer(std::move(f));
    }
    if (!address_) return answer(ReadFolder(location_, overlay_));
    HttpRequest request;
    request.url = location_;
    // A location that already has a `?` gets the query after `&`.
    if (!query_.empty()) request.url += (location_.find('?') == std::string::npos ? "?" : "&") + query_;
    request.maxBytes = kMaxTuningBytes;
    // A server that stops answering is given up on soon, so that start-up can say so; a slow one may go on.
    request.stallTimeout = std::chrono::seconds(8);
    request.headers = {"Accept: application/json"};
    // Copied out because the request is moved into Http::Start.
    std::string where = request.url;
    Http::Start(std::move(request), [answer, where](HttpResponse r) {
        ConfigFetch f;
        if (!r.error.empty()) {
            f.error = "The tuning could not be fetched from " + where + ": " + r.error + ".";
        } else if (!r.Ok()) {
            f.error = "The tuning address " + where + " answered HTTP " + std::to_string(r.status) + ".";
        } else {
            f = ReadObject(r.body, where);
        }
        answer(std::move(f));
    });
}

}  // namespace platform::services
