#include "db/name_database_loader.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "base/product_title.h"
#include "db/database_file_check.h"
#include "db/name_database_schema.h"
#include "text/escaped_controls.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

const std::string& AttachFailedMessage() {
    static const std::string message = "将磁盘数据库附加到内存数据库失败！"_gbk;
    return message;
}

// “/path/namedata.db”; file names are bytes, shown as UTF-8 where they are,
// with control characters escaped so that the message stays one line.
std::string Quoted(const std::filesystem::path& file) {
    return "“"_gbk + Utf8ToGbk(EscapeControlBytes(file.string())) + "”"_gbk;
}

struct Cause {
    NameDatabaseFailure failure;
    std::string text;  // GBK
};

Cause CauseOf(const DatabaseFileCheck& check, const std::filesystem::path& file) {
    switch (check.problem) {
        case DatabaseFileProblem::kMissing:
            return {NameDatabaseFailure::kMissing, "找不到文件"_gbk + Quoted(file)};
        case DatabaseFileProblem::kFolder:
            return {NameDatabaseFailure::kNotAFile, Quoted(file) + "是文件夹，不是数据库文件"_gbk};
        case DatabaseFileProblem::kNotAFile:
            return {NameDatabaseFailure::kNotAFile, Quoted(file) + "不是普通文件"_gbk};
        case DatabaseFileProblem::kNoPermission:
            return {NameDatabaseFailure::kUnreadable, "没有读取"_gbk + Quoted(file) + "的权限"_gbk};
        case DatabaseFileProblem::kUnreadable:
            return {NameDatabaseFailure::kUnreadable,
                    "无法读取"_gbk + Quoted(file) + "（"_gbk +
                        Utf8ToGbk(std::strerror(check.error_number)) + "）"_gbk};
        case DatabaseFileProblem::kEmpty:
            return {NameDatabaseFailure::kNotADatabase,
                    Quoted(file) + "是空文件，不是SQLite数据库"_gbk};
        case DatabaseFileProblem::kNotSqlite:
            return {NameDatabaseFailure::kNotADatabase, Quoted(file) + "不是SQLite数据库"_gbk};
        case DatabaseFileProblem::kNone:
            break;
    }
    return {NameDatabaseFailure::kNone, {}};
}

Cause Damaged(const std::filesystem::path& file) {
    return {NameDatabaseFailure::kNotADatabase,
            Quoted(file) + "已损坏，不是完整的SQLite数据库"_gbk};
}

// Why copying `failed_table` out of the attached file failed: tables missing
// (another program's database), a damaged file, or columns of another shape.
Cause DiagnoseCopy(DbObject& db, const std::vector<TableSchema>& tables,
                   const std::string& failed_table, const std::filesystem::path& file) {
    RecordSet names = db.Query("select name from new_db.sqlite_master where type='table'");
    if (!names || names.StepFailed()) return Damaged(file);
    std::set<std::string> present;
    for (bool row = names.HasRow(); row; row = names.MoveNext())
        present.insert(names.GetText(0));
    if (names.StepFailed()) return Damaged(file);
    std::vector<std::string> missing;
    for (const TableSchema& table : tables)
        if (!present.count(table.name)) missing.push_back(table.name);
    if (missing.size() == tables.size())
        return {NameDatabaseFailure::kNotANameDatabase,
                Quoted(file) + "不是名字数据库，其中没有名字表"_gbk};
    if (!missing.empty())
        return {NameDatabaseFailure::kNotANameDatabase,
                Quoted(file) + "不是完整的名字数据库，缺少表"_gbk + missing.front()};
    RecordSet check = db.Query("PRAGMA new_db.quick_check(1)");
    if (!check || check.GetText(0) != "ok") return Damaged(file);
    return {NameDatabaseFailure::kNotANameDatabase,
            Quoted(file) + "中表"_gbk + failed_table + "的列与本程序不一致"_gbk};
}

NameDatabaseLoad Fail(Messenger& messenger, NameDatabaseFailure failure, std::string message) {
    messenger.ShowMessage(message, ProductTitle(), MessageIcon::kError);
    return {failure, std::move(message)};
}

// The step's own message followed by the cause, as one line.
NameDatabaseLoad Fail(Messenger& messenger, const std::string& step_message, const Cause& cause) {
    const std::string exclamation = "！"_gbk;
    const bool ends_sentence =
        step_message.size() >= exclamation.size() && step_message.ends_with(exclamation);
    return Fail(messenger, cause.failure,
                step_message + (ends_sentence ? "" : "。"_gbk) + cause.text);
}

}  // namespace

NameDatabaseLoad LoadNameDatabase(DbObject& db, const std::filesystem::path& file,
                                  Messenger& messenger, const std::filesystem::path& target) {
    const std::vector<TableSchema> tables = NameDatabaseTables(TextBorder::kGbk);

    if (!db.Open(target))
        return Fail(messenger, NameDatabaseFailure::kMemoryDatabase, "打开内存数据库失败！"_gbk);
    std::string error;
    for (const TableSchema& table : tables) {
        if (table.stays_in_file) continue;
        if (!db.CreateTable(table.name, table.fields, &error)) {
            db.Close();
            return Fail(messenger, NameDatabaseFailure::kTableNotCreated, error);
        }
    }
    // What the file system can tell is told before SQLite's attach, whose own
    // error ("unable to open database file") names neither file nor cause.
    if (const Cause cause = CauseOf(CheckDatabaseFile(file), file);
        cause.failure != NameDatabaseFailure::kNone) {
        db.Close();
        return Fail(messenger, AttachFailedMessage(), cause);
    }
    if (!db.Attach(file, "new_db", &error)) {
        db.Close();
        return Fail(messenger, AttachFailedMessage(), Damaged(file));
    }
    db.BeginTransaction();
    for (const TableSchema& table : tables) {
        if (table.stays_in_file) continue;
        if (!db.Execute("insert into " + table.name + " select * from new_db." + table.name,
                        &error)) {
            db.Rollback();
            const Cause cause = DiagnoseCopy(db, tables, table.name, file);
            db.Close();
            return Fail(messenger, error, cause);
        }
    }
    db.Commit();
    // The file stays attached: the tables that stay in it are read from
    // there, by their plain names, as long as the database is open.
    // The indexes serve the look-ups generation makes for every candidate;
    // their outcome is not looked at.
    db.Query("CREATE INDEX NewIndex1 on QH_CNWord(汉字 ASC)"_gbk);
    db.Query("CREATE INDEX NewIndex2 on QH_八一灵动数(Id ASC)"_gbk);
    db.Query("CREATE INDEX NewIndex3 on QH_三才配置(三才 ASC)"_gbk);
    return {};
}

std::jthread StartNameDatabaseLoad(DbObject& db, std::filesystem::path file, Messenger& messenger,
                                   std::function<void()> finished) {
    return StartNameDatabaseLoad(db, std::move(file), messenger,
                                 [finished = std::move(finished)](const NameDatabaseLoad&) {
                                     if (finished) finished();
                                 });
}

std::jthread StartNameDatabaseLoad(DbObject& db, std::filesystem::path file, Messenger& messenger,
                                   std::function<void(const NameDatabaseLoad&)> finished) {
    db.BeginLoading();
    return std::jthread([&db, &messenger, file = std::move(file), finished = std::move(finished)] {
        db.ClaimLoading();
        NameDatabaseLoad outcome;
        {
            // Waiting look-ups are released even if the load ends abnormally.
            struct EndLoadingOnExit {
                DbObject& db;
                ~EndLoadingOnExit() { db.EndLoading(); }
            } end_loading{db};
            outcome = LoadNameDatabase(db, file, messenger);
        }
        if (finished) finished(outcome);
    });
}

}  // namespace qinghe
