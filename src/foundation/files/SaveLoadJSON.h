#pragma once
// Two file helpers on a component: saving a text into the data folder, and reading a whole file by its path.

#include <string>

#include "platform/scene/Component.h"

namespace game {

class SaveLoadJSON : public platform::Component {
public:
    /// Nothing assigns it.
    static inline platform::Ref<SaveLoadJSON> Instance;

    /// DataSaver::saveData(whateverclass, path).
    static void SaveIntoJson(const std::string& path, const std::string& whateverclass);
    /// The whole file at `path` (as given, not under the data folder); std::runtime_error when it cannot be read.
    static std::string CreateFromJSON(const std::string& path);
};

}  // namespace game
