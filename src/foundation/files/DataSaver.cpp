/*
 * Turns a caller's file name into a checked path in the data folder, then writes, reads or deletes
 * the file there. Names are checked part by part before the file is touched, and a refused name
 * ends the call. Saving and loading share one path rule, while deletion builds its own path under
 * "data". Loading and deletion report failure by an empty or false result; saveData returns
 * nothing, so its failures show only in the log.
 */
#include "foundation/files/DataSaver.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "foundation/logging/HSDebug.h"
#include "platform/core/Log.h"
#include "platform/services/DataFolder.h"

namespace game {

namespace fs = std::filesystem;
namespace DataFolder = platform::services::DataFolder;

namespace {

// Paths in log lines use backslashes.
std::string Shown(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// True when every "/"-separated part of `relative` is a plain file name, so that it stays inside its folder.
bool StaysInside(std::string_view relative) {
    if (relative.empty()) return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is noticed: in "saves/" the slash is at 5, start
    // becomes 6, equal to the size, and the last part is empty, which is refused.
    while (start <= relative.size()) {
        const std::size_t slash = relative.find('/', start);
        const std::string_view part =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!DataFolder::IsPlainName(part)) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// The file a saveData name stands for, or none (logged) when it would leave the data folder.
std::optional<std::string> SavePath(const std::string& dataFileName) {
    // An empty folder path must be refused, as joining it to "/slot.txt" would give a path at the
    // file system's root. The leading slash is required because it is the separator in the join
    // below.
    if (DataFolder::Path().empty() || !dataFileName.starts_with('/') ||
        !StaysInside(std::string_view(dataFileName).substr(1))) {
        platform::Log::Warning("Refused a data file name that leaves the data folder: " + dataFileName);
        return std::nullopt;
    }
    return DataFolder::Path() + dataFileName;
}

}  // namespace

std::string DataSaver::ToAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        bool whole = i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) length = 1;
        out += (whole && length == 4) ? "??" : "?";
        i += length;
    }
    return out;
}

void DataSaver::saveData(const std::string& dataToSave, const std::string& dataFileName) {
    const auto path = SavePath(dataFileName);
    if (!path) return;
    const std::string folder = fs::path(*path).parent_path().string();
    // The error_code overload reports a fault without throwing; a failed query then counts as a
    // missing folder.
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && !DataFolder::MakePrivateFolder(folder)) {
        platform::Log::Warning("Failed To PlayerInfo Data to: " + Shown(*path));
        platform::Log::Warning("Error: the folder cannot be made");
        return;
    }
    if (!DataFolder::WriteAtomically(*path, ToAscii(dataToSave))) {
        platform::Log::Warning("Failed To PlayerInfo Data to: " + Shown(*path));
        platform::Log::Warning("Error: the file cannot be written");
        return;
    }
    Logging::Log("Saved Data to: " + Shown(*path));
}

std::optional<std::string> DataSaver::loadData(const std::string& dataFileName) {
    const auto path = SavePath(dataFileName);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(fs::path(*path).parent_path(), ec)) {
        platform::Log::Warning("Directory does not exist");
        return std::nullopt;
    }
    if (!fs::exists(*path, ec)) {
        platform::Log::Info("File does not exist");
        return std::nullopt;
    }
    const auto bytes = DataFolder::Read(*path);
    if (!bytes) {
        platform::Log::Warning("Failed To Load Data from: " + Shown(*path));
        platform::Log::Warning("Error: the file cannot be read");
        return std::nullopt;
    }
    Logging::Log("Loaded Data from: " + Shown(*path));
    std::string text = *bytes;
    for (char& c : text)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return text;
}

bool DataSaver::deleteData(const std::string& dataFileName) {
    const std::string name = dataFileName + ".txt";
    // Unlike a saveData name, this one has no leading slash: "slot" leads to "data/slot.txt",
    // while "/slot" has an empty first part and is refused. The check also matters because joining
    // an absolute path with the / operator would discard the data folder.
    if (DataFolder::Path().empty() || !StaysInside(name)) {
        platform::Log::Warning("Refused a data file name that leaves the data folder: " + dataFileName);
        return false;
    }
    const fs::path path = fs::path(DataFolder::Path()) / "data" / name;
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) {
        platform::Log::Warning("Directory does not exist");
        return false;
    }
    if (!fs::exists(path, ec)) {
        platform::Log::Info("File does not exist");
        return false;
    }
    if (!fs::remove(path, ec)) {
        platform::Log::Warning("Failed To Delete Data: " + ec.message());
        return false;
    }
    platform::Log::Info("Data deleted from: " + Shown(path.string()));
    return true;
}

}  // namespace game
