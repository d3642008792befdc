#pragma once
// Reads the rows of one table straight from the pages of an SQLite database file (and its
// write-ahead log), for rescuing what a damaged file still holds. It follows the table's
// b-tree from its root and, where that tree is broken, also reads every other table leaf
// page that is not on the free list. Nothing in the file is trusted: every size and page
// number is checked against what is really there.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::PrefsPages {

struct Value {
    enum Type { Null, Integer, Real, Text, Blob } type = Null;
    int64_t integer = 0;
    double real = 0.0;
    std::string bytes;  // text or blob
};

struct Row {
    int64_t rowid = 0;
    std::vector<Value> columns;
};

struct Table {
    bool found = false;       // the schema names the table
    bool whole = false;       // every page of its b-tree could be read
    std::vector<Row> rows;    // in the order the pages were read; the same rowid may repeat
};

// The rows of table in the database at path; the log beside it is read too unless ignoreLog.
Table ReadTable(const std::string& path, const std::string& table, bool ignoreLog);
// The same from the bytes of the file and of its log ("" for none).
Table ReadTableFrom(std::string file, std::string log, const std::string& table);

}  // namespace eng::PrefsPages
