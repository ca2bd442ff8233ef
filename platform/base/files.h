#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

using Path = std::filesystem::path;

namespace Files {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const Path& file);

/// Replaces the file by write, sync and rename, so that it is always whole: the old contents or the new.
/// Makes missing folders. Returns what went wrong, if anything.
[[nodiscard]] std::error_code Replace(const Path& file, std::string_view contents);

/// Renames what cannot be read to its name plus ".corrupt" (then ".corrupt.2" and so on), and returns the new name.
std::optional<Path> SetAside(const Path& file);

/// Whether `relative`, appended to a folder, names something inside that folder.
bool StaysInside(std::string_view relative);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace Files

/// Whether a failure to save is news: the first since the start, or since a save of the same kind worked. A disk
/// that is full fails every save, frame after frame, and the log should hear of it once. Any thread.
class FailureStreak {
public:
    /// True for the failure that begins a streak, which is to be told.
    bool Begins() { return !isFailing.exchange(true); }
    void End() { isFailing = false; }

private:
    std::atomic<bool> isFailing = false;
};

/// Keeps other copies of the game out of a folder for as long as it exists.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when that cannot be done, when it is no folder, and when another copy
    /// holds it.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace Platform
