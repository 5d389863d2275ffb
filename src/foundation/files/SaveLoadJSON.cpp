/*
 * Hands saves to DataSaver and reads files directly, so a failed save is only logged while a
 * failed read throws.
 */
#include "foundation/files/SaveLoadJSON.h"

#include <stdexcept>

#include "foundation/files/DataSaver.h"
#include "platform/services/DataFolder.h"

namespace game {

void SaveLoadJSON::SaveIntoJson(const std::string& path, const std::string& whateverclass) {
    // The arguments swap places: saveData takes the text first.
    DataSaver::saveData(whateverclass, path);
}

std::string SaveLoadJSON::CreateFromJSON(const std::string& path) {
    auto text = platform::services::DataFolder::Read(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return *text;
}

}  // namespace game
