#include "analytics/server/pending_rows.h"

#include <charconv>

#include "app/file_save_util.h"

namespace Tallowick::Analytics::Server {

namespace FileSaveUtil = Core::FileSaveUtil;

PendingRows::PendingRows(std::string_view tableName)
    : countFile(fmt::format("{}{}", PREFIX_FILENAME_STACKED, tableName)) {
    const std::string count = FileSaveUtil::Load(countFile);
    std::from_chars(count.data(), count.data() + count.size(), nextNumber);
    for (int number = std::max(nextNumber, kLimit) - kLimit; number < nextNumber; ++number) {
        if (std::string row = FileSaveUtil::Load(RowFile(number)); !row.empty()) rows[number] = std::move(row);
    }
    if (rows.empty()) nextNumber = 0;
}

void PendingRows::Add(std::string row) {
    FileSaveUtil::Save(RowFile(nextNumber), row);
    rows[nextNumber++] = std::move(row);
    SaveCount();
    RemoveThrough(nextNumber - kLimit - 1);
}

void PendingRows::RemoveThrough(int number) {
    for (; !rows.empty() && rows.begin()->first <= number; rows.erase(rows.begin())) {
        FileSaveUtil::Delete(RowFile(rows.begin()->first));
    }
    if (!rows.empty()) return;
    nextNumber = 0;
    SaveCount();
}

std::string PendingRows::RowFile(int number) const {
    return fmt::format("{}_{}", countFile, number);
}

void PendingRows::SaveCount() const {
    FileSaveUtil::Save(countFile, fmt::to_string(nextNumber));
}

}  // namespace Tallowick::Analytics::Server
