/*
 * Reads and replaces whole files, moves damaged ones out of the way, checks relative names and
 * locks a folder through an open descriptor. A replacement is written to a draft beside the target
 * and takes its name only once synced. Most functions report trouble in their return value, while
 * the lock's constructor and the search for the program's folder throw.
 */
#include "platform/base/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// One write may take only part of the bytes, so those are cut off the front and the rest is tried
// again. An interrupted call is repeated, and the first problem is the one returned.
std::error_code WriteAndSync(const Path& file, std::string_view contents) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return LastError();
    std::error_code problem;
    while (!contents.empty() && !problem) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written >= 0) {
            contents.remove_prefix(written);
        } else if (errno != EINTR) {
            problem = LastError();
        }
    }
    if (!problem && fsync(descriptor) != 0) problem = LastError();
    if (close(descriptor) != 0 && !problem) problem = LastError();
    return problem;
}

}  // namespace

std::optional<std::string> Files::Read(const Path& file) {
    std::error_code problem;
    const std::uintmax_t size = std::filesystem::file_size(file, problem);
    if (problem) return std::nullopt;
    std::string contents(size, '\0');
    // A file that shrank since it was measured fails here; an empty one gives an empty string, not
    // nothing.
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

std::error_code Files::Replace(const Path& file, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Path draft = Path(file) += ".tmp";
    std::error_code problem = WriteAndSync(draft, contents);
    // Comes after the sync, so that the name never leads to half-written contents.
    if (!problem) std::filesystem::rename(draft, file, problem);
    if (problem) std::filesystem::remove(draft, ignored);
    return problem;
}

std::optional<Path> Files::SetAside(const Path& file) {
    std::error_code problem;
    Path aside = Path(file) += ".corrupt";
    // Renaming would overwrite an earlier file, so a free name is sought: with `a.corrupt` taken,
    // `a` becomes `a.corrupt.2`.
    for (int number = 2; std::filesystem::exists(aside, problem); ++number) {
        aside = Path(file) += fmt::format(".corrupt.{}", number);
    }
    std::filesystem::rename(file, aside, problem);
    return problem ? std::nullopt : std::optional(aside);
}

bool Files::StaysInside(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    // Works on the text alone: `a/../b` becomes `b` and passes, while `a/../../b` becomes `../b`
    // and is refused.
    const Path path = Path(relative).lexically_normal();
    return path.is_relative() && *path.begin() != ".." && path != ".";
}

Path Files::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

FolderLock::FolderLock(const Path& folder) {
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    // The folder itself is locked, which works when it is read-only and leaves nothing behind after a crash.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Saves that went nowhere would be lost without a word.
    if (descriptor < 0) {
        const std::error_code why = problem ? problem : LastError();
        throw Error("The data folder {} cannot be used: {}", folder.string(), why.message());
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs when the constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw Error("Another copy of the game is already running on the data folder {}", folder.string());
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Platform
