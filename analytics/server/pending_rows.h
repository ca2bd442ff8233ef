#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tallowick::Analytics::Server {

/// The rows of one table that the server has yet to accept, each in a file of its own.
///
/// Rows are numbered from 0, and the count file holds the next free number. The files of rows that have gone are
/// deleted and the others keep their numbers, so nothing is rewritten; when none is left, numbering starts again.
class PendingRows {
public:
    static constexpr int kLimit = 1000;  ///< Beyond it the oldest row is dropped.
    /// The count file is this and the table's name; each row's file adds "_" and the row's number.
    static constexpr std::string_view PREFIX_FILENAME_STACKED = "lg_pfs";

    /// Loads what earlier runs left.
    explicit PendingRows(std::string_view tableName);

    /// By number, which is oldest first.
    const std::map<int, std::string>& Rows() const { return rows; }
    void Add(std::string row);
    /// Forgets the rows up to and including that number.
    void RemoveThrough(int number);

private:
    std::string RowFile(int number) const;
    void SaveCount() const;

    std::string countFile;
    std::map<int, std::string> rows;
    int nextNumber = 0;
};

}  // namespace Tallowick::Analytics::Server
