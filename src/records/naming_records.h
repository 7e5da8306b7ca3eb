// The naming records: the names a user opened from a generated list, kept
// between runs in the settings value "名字记录". The window holds the rows and
// calls these after every change, saving the value at once (the settings file
// is written atomically), so a crash loses no record.
//
// Persisted form, over all rows in order: the name with its "\r\n" made one
// space, then ";" + 简体笔划 + ";" + 繁体笔划 + ";" + 五行 + ";" + 五格 + ";" +
// 三才 + ";" + 评分 + "|". The number is not stored; loading renumbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/naming_record.h"

namespace qinghe {

// Appends `record` numbered rows.size() + 1, unless a row already holds its
// name. True when it was added.
bool AddNamingRecord(std::vector<NamingRecord>& rows, NamingRecord record);

// Deletes row `index` (0-based) when there is one and its name is not empty,
// then renumbers the rows 1, 2, … from the top. True when a row was deleted.
bool DeleteNamingRecord(std::vector<NamingRecord>& rows, size_t index);

// The settings value of the rows; "" for none.
std::string SaveNamingRecords(const std::vector<NamingRecord>& rows);

// The rows of a settings value. Every ";" and "|" is found as a whole GBK
// character, never as the second byte of one; a value without a trailing "|"
// still gives its last record. What cannot be read is left out: a piece whose
// name is not a surname, one space and a given name in printable GBK (an
// empty piece, binary bytes, a value without separators) gives no row, and a
// field that is not printable GBK or longer than 64 bytes stays empty.
std::vector<NamingRecord> LoadNamingRecords(std::string_view value);

}  // namespace qinghe
