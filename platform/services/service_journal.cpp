#include "platform/services/service_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/date_format.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

/// The size of the file up to its last line end, so that what follows it, a line that was cut off, can go.
off_t EndOfLastLine(int descriptor, off_t size) {
    constexpr off_t kChunk = 4096;
    char chunk[kChunk];
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - kChunk);
        const ssize_t read = pread(descriptor, chunk, end - start, start);
        if (read != end - start) return size;  // What cannot be read is left as it is.
        for (off_t at = read; at > 0; --at) {
            if (chunk[at - 1] == '\n') return start + at;
        }
        end = start;
    }
    return 0;
}

}  // namespace

ServiceJournal::ServiceJournal(std::string_view name)
    : file(Engine::Current().DataFolder() / "services" / fmt::format("{}.jsonl", name)) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    Open();
}

ServiceJournal::~ServiceJournal() {
    if (descriptor >= 0) close(descriptor);
}

void ServiceJournal::Open() {
    descriptor = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || status.st_size == 0) return;
    const off_t whole = EndOfLastLine(descriptor, status.st_size);
    if (whole < status.st_size && ftruncate(descriptor, whole) != 0) {
        // Lines added after a cut-off one would be spoilt too.
        close(descriptor);
        descriptor = -1;
    }
}

void ServiceJournal::Record(Json call) {
    if (descriptor < 0) return;
    off_t start = lseek(descriptor, 0, SEEK_END);
    if (start >= kSizeLimit) {
        close(descriptor);
        std::error_code ignored;
        std::filesystem::rename(file, Path(file) += ".old", ignored);
        Open();
        if (descriptor < 0) return;
        start = lseek(descriptor, 0, SEEK_END);
    }
    call["time"] = FormatDate(Time::UtcNow(), kRoundTripDateFormat);
    const std::string line = call.Dump() + '\n';
    // One write, so that a line is never split by another writer; a short one is taken back.
    const ssize_t written = write(descriptor, line.data(), line.size());
    if (written != std::ssize(line) && start >= 0 && ftruncate(descriptor, start) != 0) {
        close(descriptor);
        descriptor = -1;
    }
}

}  // namespace Platform
