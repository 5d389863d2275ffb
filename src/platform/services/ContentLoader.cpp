/*
 * Brings labelled JSON bundles onto the device and reads them back. DownloadDependencies opens a
 * job under a new handle, Update moves jobs along, and Finish checks and stores the text, removes
 * the job and posts the result. Load reads a local copy or runs such a job first. The HTTP
 * callbacks look their handle up in jobs_ again, so a response for a job removed in the meantime
 * is ignored.
 */
#include "platform/services/ContentLoader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

constexpr const char* kWhere = "content loader";
bool IsAddress(const std::string& s) {
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

}  // namespace

ContentLoader::ContentLoader(Options options) : options_(std::move(options)) {
    if (!options_.downloaded.empty()) DataFolder::MakePrivateFolder(options_.downloaded);
}

void ContentLoader::InitializeAsync(std::function<void()> done) {
    lifetime_.Post(
        [done] {
            if (done) done();
        },
        kWhere);
}

bool ContentLoader::IsValidLabel(const std::string& label) const {
    return DataFolder::IsPlainName(label) && label.find('.') == std::string::npos;
}

// Joins without checking, so a caller must have passed the label through IsValidLabel first.
std::string ContentLoader::DownloadedPath(const std::string& label) const {
    return options_.downloaded + "/" + label + ".json";
}

bool ContentLoader::IsOnDevice(const std::string& label) const {
    if (!IsValidLabel(label)) return false;
    std::error_code ec;
    if (!options_.builtIn.empty() && std::filesystem::is_regular_file(options_.builtIn + "/" + label + ".json", ec))
        return true;
    return std::filesystem::is_regular_file(DownloadedPath(label), ec);
}

// Failures found here are only stored in the job and reported by Update, so `done` does not run
// before the handle has been returned.
int ContentLoader::DownloadDependencies(const std::string& label, std::function<void(float)> progress,
                                        std::function<void(bool, const std::string&)> done) {
    int handle = nextHandle_++;
    Job& job = jobs_[handle];
    job.label = label;
    job.progress = std::move(progress);
    job.done = std::move(done);
    // The order of the cases counts: a bad label never reaches a path, and a bundle already on the
    // device succeeds even with no source or with the failure switch on.
    if (!IsValidLabel(label)) {
        job.error = "\"" + label + "\" is not a content label.";
    } else if (IsOnDevice(label)) {
        job.frame = options_.folderFrames;  // nothing to fetch: finishes at the next Update
    } else if (options_.source.empty()) {
        job.error = "There is no content to download " + label + " from: pass --content with a folder or address.";
    } else if (Failures::Fails(Service::Download)) {
        job.error = "Downloading " + label + " failed: the download service is switched to fail.";
    } else if (IsAddress(options_.source)) {
        std::string base = options_.source;
        while (!base.empty() && base.back() == '/') base.pop_back();
        HttpRequest request;
        request.url = base + "/" + label + ".json";
        request.maxBytes = 32u << 20;
        request.timeout = std::chrono::seconds(120);
        request.progress =
            lifetime_.Guard<std::size_t, std::size_t>([this, handle](std::size_t got, std::size_t total) {
                auto it = jobs_.find(handle);
                if (it == jobs_.end() || total == 0 || !it->second.progress) return;
                // 50 of 100 bytes gives 0.495 and all of them 0.99; 1.0 is left to Finish, once
                // the bundle is stored. An unknown total of 0 has returned above, which avoids
                // dividing by it.
                float fraction = static_cast<float>(got) / static_cast<float>(total) * 0.99f;
                lifetime_.Post([p = it->second.progress, fraction] { p(fraction); }, kWhere);
            });
        job.waitingForHttp = true;
        std::string url = request.url;
        Http::Start(std::move(request), lifetime_.Guard<HttpResponse>([this, handle, url](HttpResponse r) {
            auto it = jobs_.find(handle);
            if (it == jobs_.end()) return;
            it->second.waitingForHttp = false;
            if (!r.error.empty())
                it->second.error = "Downloading " + url + " failed: " + r.error + ".";
            else if (!r.Ok())
                it->second.error = "Downloading " + url + " failed: HTTP " + std::to_string(r.status) + ".";
            else
                it->second.text = std::move(r.body);
            // Puts the count at its end, so the next Update finishes the job without stepped
            // progress.
            it->second.frame = options_.folderFrames;
        }));
    } else {
        auto text = DataFolder::Read(options_.source + "/" + label + ".json");
        if (!text)
            job.error = "The content folder " + options_.source + " has no " + label + ".json.";
        else
            job.text = std::move(text);
    }
    return handle;
}

// Deletes only the downloaded copy, so a built-in bundle of that label can still be loaded.
// Returns false when there was no file to remove.
bool ContentLoader::Drop(const std::string& label) {
    if (!IsValidLabel(label)) return false;
    std::error_code ec;
    if (!std::filesystem::remove(DownloadedPath(label), ec)) return false;
    Log::Warning("The downloaded bundle " + label + " cannot be used; it was removed and is fetched again.");
    return true;
}

// Forgets the job without running `done`. A running request is not cancelled here; its response
// finds no job and is dropped. A result Finish has already posted is not withdrawn.
void ContentLoader::Release(int handle) {
    jobs_.erase(handle);
}

// `job` refers to an entry of jobs_ and is invalid after the erase, so the callbacks are copied
// out first. An empty `text` with no error means the bundle was already on the device; nothing is
// parsed or stored then.
void ContentLoader::Finish(int handle, Job& job, std::optional<std::string> text, std::string error) {
    bool ok = error.empty();
    if (ok && text) {
        // Parsing and check_ both come before the write, so a refused bundle never reaches the
        // disk.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        std::string refusal;
        if (!doc.is_object()) {
            ok = false;
            error = "The bundle " + job.label + " is damaged (not one JSON object); nothing was stored.";
        } else if (check_ && !(refusal = check_(job.label, *text)).empty()) {
            ok = false;
            error = "The bundle " + job.label + " cannot be used (" + refusal + "); nothing was stored.";
        } else if (!DataFolder::WriteAtomically(DownloadedPath(job.label), *text)) {
            ok = false;
            error = "The bundle " + job.label + " could not be stored: the data folder is unwritable or full.";
        }
    }
    if (!ok) Log::Error(error);
    auto progress = job.progress;
    auto done = job.done;
    jobs_.erase(handle);
    lifetime_.Post(
        [progress, done, ok, error] {
            if (ok && progress) progress(1.0f);
            if (done) done(ok, error);
        },
        kWhere);
}

void ContentLoader::Update() {
    // The handles are copied first because Finish erases from jobs_ during the loop.
    std::vector<int> handles;
    for (auto& [handle, job] : jobs_) handles.push_back(handle);
    for (int handle : handles) {
        auto it = jobs_.find(handle);
        if (it == jobs_.end()) continue;
        Job& job = it->second;
        if (job.waitingForHttp) continue;
        if (!job.error.empty()) {
            Finish(handle, job, std::nullopt, job.error);
            continue;
        }
        // With folderFrames at 4, counts of 1, 2 and 3 report 0.25, 0.5 and 0.75, and a count of 4
        // finishes.
        if (++job.frame < options_.folderFrames) {
            float fraction = static_cast<float>(job.frame) / static_cast<float>(options_.folderFrames);
            if (job.progress) lifetime_.Post([p = job.progress, fraction] { p(fraction); }, kWhere);
            continue;
        }
        Finish(handle, job, std::move(job.text), {});
    }
}

void ContentLoader::Load(const std::string& label, std::function<void(std::optional<std::string>)> done) {
    // The downloaded copy is tried before the built-in one, so it wins when both exist.
    auto readLocal = [this, label]() -> std::optional<std::string> {
        if (!IsValidLabel(label)) return std::nullopt;
        if (auto t = DataFolder::Read(DownloadedPath(label))) return t;
        if (!options_.builtIn.empty()) return DataFolder::Read(options_.builtIn + "/" + label + ".json");
        return std::nullopt;
    };
    if (IsOnDevice(label)) {
        lifetime_.Post(
            [done, text = readLocal()] {
                if (done) done(text);
            },
            kWhere);
        return;
    }
    // A bad label also comes this way and ends with an empty result. The handle is not kept, so a
    // caller of Load has none to release.
    DownloadDependencies(label, nullptr, [done, readLocal](bool ok, const std::string&) {
        if (done) done(ok ? readLocal() : std::nullopt);
    });
}

}  // namespace platform::services
