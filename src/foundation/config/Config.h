#pragma once
// Bases offered to table holders: one loaded flag and one row list per row type T, shared by every holder of T.
// Loading the same T twice is reported, since it means two holders or a second initialisation.

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/logging/HSDebug.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

template <class T>
class Config {
public:
    static bool IsConfigLoaded() { return configLoaded; }
    /// Setting true twice warns and stays true; setting false is logged.
    static void SetIsConfigLoaded(bool loaded) {
        const std::string name = platform::TypeNameOf<T>();
        if (loaded && configLoaded) {
            platform::Log::Warning("<color=red>YOU ARE LOADING CONFIG " + name +
                                   " FROM TWO PLACES, OR INITIALIZING IT TWICE</color>!!!!!");
        } else if (!loaded) {
            HSDebug::Log(name + " IsConfigLoaded is Set To False");
        }
        configLoaded = loaded;
    }

    static std::vector<T>& ConfigDataList() { return configDataList; }
    static void SetConfigDataList(std::vector<T> rows) { configDataList = std::move(rows); }

    /// The number of rows; std::logic_error "Not Initialized" while the rows are not loaded.
    static int ConfigCount() {
        if (!configLoaded) throw std::logic_error("Not Initialized");
        return static_cast<int>(configDataList.size());
    }

private:
    static inline bool configLoaded = false;
    static inline std::vector<T> configDataList;
};

template <class T>
class ConfigBase : public Config<T> {
public:
    virtual ~ConfigBase() = default;
    virtual void Init(bool addDelay, bool debugLogs) = 0;
};

template <class T>
class ConfigBaseAsync : public Config<T> {
public:
    virtual ~ConfigBaseAsync() = default;
    virtual platform::Task<> Init(bool addDelay, bool debugLogs) = 0;
    virtual void CleanUp() { Config<T>::SetIsConfigLoaded(false); }
};

}  // namespace game
