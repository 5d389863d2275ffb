#pragma once
// Whole text files in the app's data folder, written as 7-bit ASCII (any other character becomes "?"). A name
// is joined to the folder as it is, so it starts with "/" ("/saves/slot.txt", whose folders are made as needed);
// deleteData looks in the folder "data" instead and adds ".txt". A name that would lead out of the data folder
// (one without the leading "/", or with an empty, "." or ".." part) is refused with a warning.

#include <optional>
#include <string>

namespace game {

class DataSaver {
public:
    static void saveData(const std::string& dataToSave, const std::string& dataFileName);
    /// The text of a file written by saveData; none when its folder or the file is missing, or it cannot be read.
    static std::optional<std::string> loadData(const std::string& dataFileName);
    /// Deletes "data/<name>.txt" in the data folder; whether a file was deleted.
    static bool deleteData(const std::string& dataFileName);

    /// `text` as 7-bit ASCII: each character outside it (a UTF-8 sequence, or a stray byte) becomes "?", and a
    /// character beyond the basic plane "??".
    static std::string ToAscii(const std::string& text);
};

}  // namespace game
