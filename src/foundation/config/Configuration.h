#pragma once
// What every tuning-table owner shares: reading a table that is split over several keys, appending one key's rows
// to a list, and the wait before reading. The owners read only once the profile is loaded:
//
//     void EnemyConfig::OnStart() {
//         StartRoutine(Configuration::LoadAfterProfile(this, &EnemyConfig::ReadTables, &EnemyConfig::loaded));
//     }
//
// LoadAfterProfile waits 0.3 seconds of game time, then tests ProfileManager::loadingPlayerProfile once per frame
// (with no time-out), then calls the owner's reader and sets its loaded flag. A reader that throws (text that
// cannot be mapped) ends the routine there and the flag stays false.
//
// A split table continues under its key followed by 2, 3 ... 19. Reading stops at the first continuation that is
// missing or empty (an empty JSON list does not stop it), so continuations are numbered without gaps.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/Routine.h"
#include "playerdata/ProfileManager.h"

namespace game {

class Configuration {
public:
    /// The wait that LoadAfterProfile makes before it first tests the profile flag.
    static constexpr float kProfileWaitSeconds = 0.3f;
    /// The highest continuation number of a split table.
    static constexpr int kLastContinuation = 19;

    /// Reads `path` as a list of T and appends its rows, in order, to `target`; a missing key adds nothing.
    /// Returns whether the key held a list, which is what ends a split table.
    template <class T>
    static bool AppendToConfig(const std::string& path, std::vector<T>& target, bool debugLogs) {
        std::optional<std::vector<T>> rows = ProfileManager::LoadConfigFileRemoteConfig<std::vector<T>>(path);
        if (!rows) return false;
        for (auto& row : *rows) {
            if (debugLogs) {
                platform::Log::Info(
                    "LEVEL_CONFIG : Added " +
                    platform::json::Write(platform::json::ToValue(row, platform::json::Form::Tuning), false));
            }
            target.push_back(std::move(row));
        }
        return true;
    }
    /// The same, for a list that may not exist yet: the first rows create it.
    template <class T>
    static bool AppendToConfig(const std::string& path, std::optional<std::vector<T>>& target, bool debugLogs) {
        std::vector<T> rows;
        if (!AppendToConfig(path, rows, debugLogs)) return false;
        if (!target) target.emplace();
        for (auto& row : rows) target->push_back(std::move(row));
        return true;
    }

    /// A table of rows T split over `key` and its continuations. None when no key of it holds a list.
    template <class T>
    static std::optional<std::vector<T>> LoadSplitTable(const std::string& key) {
        return ReadSplit<T>(key, [](const std::string& name) {
            return ProfileManager::LoadConfigFileRemoteConfig<std::vector<T>>(name);
        });
    }

    /// A split table whose keys each hold a container record with an optional list of rows (`rows`), such as
    /// the item catalogue. Reading stops at the first container without a list.
    template <class Container, class T>
    static std::optional<std::vector<T>> LoadSplitTable(const std::string& key,
                                                        std::optional<std::vector<T>> Container::*rows) {
        return ReadSplit<T>(key, [rows](const std::string& name) {
            Container container = ProfileManager::LoadConfigFileRemoteConfig<Container>(name);
            return std::move(container.*rows);
        });
    }

    /// Waits `delaySeconds` of game time (none when 0), then until the profile is loaded, testing once a frame.
    static platform::Routine WaitForProfile(float delaySeconds = kProfileWaitSeconds) {
        if (delaySeconds > 0) co_await platform::Seconds(delaySeconds);
        while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    }

    /// The wait-for-profile routine of a table owner: WaitForProfile, then `(owner->*read)()`, then
    /// `owner->*loaded = true`. Start it on the owner, whose life bounds it.
    template <class Owner>
    static platform::Routine LoadAfterProfile(Owner* owner, void (Owner::*read)(), bool Owner::*loaded,
                                              float delaySeconds = kProfileWaitSeconds) {
        if (delaySeconds > 0) co_await platform::Seconds(delaySeconds);
        while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
        (owner->*read)();
        owner->*loaded = true;
    }

private:
    // One body for both forms: `read` gives the optional rows of one key.
    template <class T, class ReadKey>
    static std::optional<std::vector<T>> ReadSplit(const std::string& key, ReadKey read) {
        std::optional<std::vector<T>> table = read(key);
        for (int n = 2; n <= kLastContinuation; ++n) {
            std::optional<std::vector<T>> more = read(key + std::to_string(n));
            if (!more) break;
            if (!table) {
                platform::Log::Warning(key + " holds no rows but continues under " + key + std::to_string(n) +
                                       "; the table starts there");
                table.emplace();
            }
            for (auto& row : *more) table->push_back(std::move(row));
        }
        return table;
    }
};

}  // namespace game
