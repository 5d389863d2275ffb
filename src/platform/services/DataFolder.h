#pragma once
// The app's persistent data folder: the profile database, analytics, the log, preferences and downloaded bundles
// live here. The folder is created readable by its owner only (0700) and every file in it 0600. Names handed in
// from outside (labels, keys) are checked so that none can lead out of the folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services::DataFolder {

/// Uses `path` as the data folder, creating it (and its parents) when missing and narrowing its mode to 0700.
/// An empty path picks the user's data folder ($XDG_DATA_HOME/brindlecove, else ~/.local/share/brindlecove).
/// Returns false, with one clear log line, when the folder cannot be created or written.
bool Use(const std::string& path);

/// The folder in use; empty before Use.
const std::string& Path();

/// `Path()/name`. Throws std::invalid_argument when `name` is not a plain file name (see IsPlainName).
std::string File(std::string_view name);

/// True for a non-empty name of letters, digits, '_', '-' and '.', not starting with '.', at most 128 long:
/// such a name stays inside the folder it is joined to.
bool IsPlainName(std::string_view name);

/// Takes the folder's lock file so that a second copy of the game cannot use the same folder at once. Returns
/// false, with one clear log line, when another process holds it. Released at process exit or by Unlock.
bool Lock();
void Unlock();

/// Why Use or Lock last refused the folder, as a `StorageFault` name (Full, ReadOnly or InUse); empty when they
/// did not.
std::string_view Fault();

/// Why a file cannot be written in `folder`: `StorageFault::Full` when its file system has no space left, else
/// `StorageFault::ReadOnly`.
std::string_view WhyUnwritable(const std::string& folder);

/// Writes `bytes` to `path` whole or not at all: a private temporary file beside it, flushed to disk, then
/// renamed over it. Returns false, with one log line naming the file and the reason, and leaves the old file
/// as it was, when anything fails (the folder unwritable or full).
bool WriteAtomically(const std::string& path, std::string_view bytes);

/// Reads a whole file; none when it is missing or unreadable.
std::optional<std::string> Read(const std::string& path);

/// Creates a folder (and parents) with mode 0700. Returns false when it cannot.
bool MakePrivateFolder(const std::string& path);

}  // namespace platform::services::DataFolder
