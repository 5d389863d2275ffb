#pragma once
// The level-content loader. A bundle is one `<Label>.json` (the tiles of a biome, or "Enemies"): data only. A
// bundle is on the device when it ships with the app (the built-in folder) or has been downloaded into
// `bundles/` of the data folder. Downloading fetches it from a folder or an http(s) address with progress (a
// folder delivers over about 30 frames), checks that it is one JSON object, and moves it into the data folder
// whole or not at all; a bundle that the game's check refuses (one that lacks a tile its levels name, or cannot be
// built) is not stored either. A downloaded copy is kept until the game drops it for failing to build. A label
// that is not a plain name is refused, so none can lead outside its folder.
// Answers arrive on a later frame; the `download` and `network` switches make downloads fail.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/services/Lifetime.h"

namespace platform::services {

class ContentLoader {
public:
    struct Options {
        std::string source;      // folder or http(s) address to download from
        std::string builtIn;     // folder of bundles that ship with the app; may be empty
        std::string downloaded;  // folder in the data folder that receives downloads
        int folderFrames = 30;   // frames a folder download takes
    };

    /// Why a downloaded bundle cannot be used; empty when it can.
    using Check = std::function<std::string(const std::string& label, const std::string& text)>;

    explicit ContentLoader(Options options);

    /// The check every download passes before it is stored.
    void SetCheck(Check check) { check_ = std::move(check); }
    /// Removes the downloaded copy of a bundle that turned out unusable, so that it is fetched again; false when
    /// there was none (the bundle ships with the app, or was never downloaded).
    bool Drop(const std::string& label);

    void InitializeAsync(std::function<void()> done);
    bool IsValidLabel(const std::string& label) const;
    /// In the build or downloaded.
    bool IsOnDevice(const std::string& label) const;

    /// Downloads the label's bundle. `progress` hears fractions 0..1 as they rise; `done` gets true when the
    /// bundle is on the device (at once, on a later frame, when it already was). Returns a handle for Release.
    int DownloadDependencies(const std::string& label, std::function<void(float)> progress,
                             std::function<void(bool ok, const std::string& error)> done);
    /// Forgets a handle; a download still running goes on, but its callbacks no longer run.
    void Release(int handle);

    /// The bundle's text for creating a template: from the device, or downloaded first when it is missing.
    void Load(const std::string& label, std::function<void(std::optional<std::string> text)> done);

    /// Once per frame: moves folder downloads on.
    void Update();

private:
    struct Job {
        std::string label;
        std::function<void(float)> progress;
        std::function<void(bool, const std::string&)> done;
        int frame = 0;
        std::optional<std::string> text;  // read from the folder source
        std::string error;
        bool waitingForHttp = false;
    };

    std::string DownloadedPath(const std::string& label) const;
    void Finish(int handle, Job& job, std::optional<std::string> text, std::string error);

    Options options_;
    Check check_;
    std::map<int, Job> jobs_;
    int nextHandle_ = 1;
    Lifetime lifetime_;
};

}  // namespace platform::services
