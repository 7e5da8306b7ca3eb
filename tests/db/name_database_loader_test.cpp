/*
 * Tests the loader that copies the name database file into a DbObject. A fixture database with
 * known rows is loaded and read back through GBK queries. A table of bad files checks that each is
 * refused with exactly one error message naming the path and cause, and that the DbObject is left
 * closed. Further tests cover an unreadable file loaded in a child process without root, the
 * threaded start and its finished callback, target databases that fail, and look-ups made while a
 * threaded load runs. Messages reach a RecordingMessenger, whose recorded list each test inspects.
 */
#include "db/name_database_loader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "db/name_database_schema.h"
#include "support/fixture_database.h"
#include "support/recording_messenger.h"
#include "support/temp_dir.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureDatabase;
using test::RecordingMessenger;
using test::TempDir;

const char* const kTables[] = {"QH_CNWord", "QH_三才配置", "QH_八一灵动数", "QH_EName", "QH_Poet",
                               "QH_全唐诗", "QH_育儿百科", "QH_算命风水",   "QH_百家姓"};

TEST(NameDatabaseLoaderTest, CopiesTheTablesWithTheirColumnsAndIndexes) {
    FixtureDatabase content;
    // Only the surname row is added here. The QH_CNWord, QH_八一灵动数 and QH_三才配置 values checked below
    // come from the fixture itself.
    content.AddRow("QH_百家姓", {std::int64_t{1}, std::string("李"), std::string("源于嬴姓")});
    test::LoadedFixture fixture(content);
    DbObject& db = fixture.db();
    // A load that succeeds shows no message at all.
    EXPECT_TRUE(fixture.messenger().messages().empty());
    ASSERT_TRUE(db.IsOpen());

    RecordSet li = db.Query("select * from QH_CNWord where 汉字=?"_gbk, {"李"_gbk});
    EXPECT_EQ(li.GetText(kCnWordHanzi), "李"_gbk);
    EXPECT_EQ(li.GetInt(kCnWordKangxiStrokes), 7);
    EXPECT_EQ(li.GetText(kCnWordElement), "火"_gbk);
    EXPECT_EQ(db.Query("select * from QH_八一灵动数 where Id=81"_gbk).GetText(1), "大吉"_gbk);
    EXPECT_EQ(db.Query("select count(*) from QH_三才配置"_gbk).GetInt(0), 125);
    EXPECT_EQ(db.Query("select * from QH_百家姓 where 姓=\"李\""_gbk).GetText(2), "源于嬴姓"_gbk);

    for (const char* table : kTables)
        EXPECT_TRUE(db.Query("select * from " + Utf8ToGbk(table))) << table;
    // Every table is copied into memory but those that order names: they are
    // read from the file, which stays attached.
    EXPECT_TRUE(db.Query("select * from main.QH_CNWord"_gbk));
    EXPECT_FALSE(db.Query("select * from main.QH_字对"_gbk));
    EXPECT_TRUE(db.Query("select * from QH_字对"_gbk));
    EXPECT_TRUE(db.Query("select * from QH_出处"_gbk));
    // An unqualified sqlite_master is the schema of main, so this counts only the indexes created
    // in the in-memory copy.
    RecordSet indexes = db.Query("select count(*) from sqlite_master where type='index'");
    EXPECT_EQ(indexes.GetInt(0), 3);
}

TEST(NameDatabaseLoaderTest, MissingCharacterReadsAsEmptyValues) {
    test::LoadedFixture fixture;
    // Whether or not a matching row exists, the RecordSet still tests true. Reading its columns
    // then gives empty text and zero.
    RecordSet row = fixture.db().Query("select * from QH_CNWord where 汉字=?"_gbk, {"龘"_gbk});
    ASSERT_TRUE(row);
    EXPECT_EQ(row.GetText(kCnWordElement), "");
    EXPECT_EQ(row.GetInt(kCnWordSimplifiedStrokes), 0);
}

// A bad file of one kind at `file`.
using MakeBadFile = std::function<void(const std::filesystem::path& file)>;

struct BadFileCase {
    const char* what;
    MakeBadFile make;
    NameDatabaseFailure failure;
    // Every message in the table holds "{file}" exactly once, which WithPath replaces with the
    // path of the case's file.
    std::string message;  // UTF-8; "{file}" stands for the file's path
};

std::string WithPath(std::string message, const std::filesystem::path& file) {
    const std::string placeholder = "{file}";
    message.replace(message.find(placeholder), placeholder.size(), file.string());
    return message;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream writes and closes within the statement; with empty bytes it leaves a
    // zero-byte file.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A name database large enough that cutting it in half cuts through tables.
void WriteTruncatedDatabase(const std::filesystem::path& file) {
    FixtureDatabase content;
    // Five thousand rows spread the poem table over many pages, so the halved file ends partway
    // through it.
    for (int i = 0; i < 5000; ++i)
        content.AddRow("QH_全唐诗", {std::int64_t{i}, std::string("诗"), std::string("李白")});
    content.Write(file);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

void WriteDamagedDatabase(const std::filesystem::path& file) {
    WriteTruncatedDatabase(file);
    // The halved size is read first, then the file is grown back to twice that. The zero-filled
    // second half is overwritten from the cut with 16384 bytes of 0x5A, giving a file of full
    // length whose later pages are garbage.
    const auto half = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, half * 2);
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp(static_cast<std::streamoff>(half));
    bytes << std::string(16384, '\x5A');
}

void WriteOtherProgramsDatabase(const std::filesystem::path& file) {
    DbObject other(TextBorder::kUtf8);
    // The result is a valid SQLite file holding one unrelated table, so the loader finds a
    // database but no name tables in it.
    ASSERT_TRUE(other.Open(file, true));
    ASSERT_TRUE(
        other.Execute("create table notes (id integer, text varchar(100));"
                      "insert into notes values (1, 'shopping list')"));
}

TEST(NameDatabaseLoaderTest, EveryBadFileIsRefusedOnceWithItsPathAndCause) {
    const std::string attach = "将磁盘数据库附加到内存数据库失败！";
    const BadFileCase cases[] = {
        {"missing", [](auto&) {}, NameDatabaseFailure::kMissing, attach + "找不到文件“{file}”"},
        {"a folder", [](auto& file) { std::filesystem::create_directory(file); },
         NameDatabaseFailure::kNotAFile, attach + "“{file}”是文件夹，不是数据库文件"},
        {"a pipe", [](auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         NameDatabaseFailure::kNotAFile, attach + "“{file}”不是普通文件"},
        {"zero bytes", [](auto& file) { WriteBytes(file, ""); }, NameDatabaseFailure::kNotADatabase,
         attach + "“{file}”是空文件，不是SQLite数据库"},
        {"random bytes",
         [](auto& file) { WriteBytes(file, std::string(4096, '\x5A') + "not a database"); },
         NameDatabaseFailure::kNotADatabase, attach + "“{file}”不是SQLite数据库"},
        {"truncated", WriteTruncatedDatabase, NameDatabaseFailure::kNotADatabase,
         attach + "“{file}”已损坏，不是完整的SQLite数据库"},
        {"overwritten in the middle", WriteDamagedDatabase, NameDatabaseFailure::kNotADatabase,
         "database disk image is malformed。“{file}”已损坏，不是完整的SQLite数据库"},
        {"another program's database", WriteOtherProgramsDatabase,
         NameDatabaseFailure::kNotANameDatabase,
         "no such table: new_db.QH_CNWord。“{file}”不是名字数据库，其中没有名字表"},
        {"a table missing", [](auto& file) { FixtureDatabase().Write(file, "QH_百家姓"); },
         NameDatabaseFailure::kNotANameDatabase,
         "no such table: new_db.QH_百家姓。“{file}”不是完整的名字数据库，缺少表QH_百家姓"},
        {"a table with a column missing",
         [](auto& file) { FixtureDatabase().Write(file, {}, "QH_EName"); },
         NameDatabaseFailure::kNotANameDatabase,
         "table QH_EName has 10 columns but 9 values were supplied。“{file}”中表QH_EName的列与本程"
         "序不一致"},
    };
    // Each case gets its own temporary folder, DbObject and messenger, so no file or message
    // carries over into the next case. For the missing case, make does nothing.
    for (const BadFileCase& c : cases) {
        TempDir dir;
        const auto file = dir / "namedata.db";
        c.make(file);
        DbObject db;
        RecordingMessenger messenger;
        const NameDatabaseLoad load = LoadNameDatabase(db, file, messenger);

        EXPECT_EQ(load.failure, c.failure) << c.what;
        const auto messages = messenger.messages();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].text, WithPath(c.message, file)) << c.what;
        // The load result carries the same message in GBK, while the messenger records it in
        // UTF-8.
        EXPECT_EQ(GbkToUtf8(load.message), messages[0].text) << c.what;
        EXPECT_EQ(messages[0].title, "青禾宝宝取名") << c.what;
        EXPECT_EQ(messages[0].icon, MessageIcon::kError) << c.what;
        // Nothing half-loaded stays behind: every look-up reads empty values.
        EXPECT_FALSE(db.IsOpen()) << c.what;
        // Even on a closed DbObject, a query returns a RecordSet whose columns read as empty text.
        EXPECT_EQ(db.Query("select * from QH_CNWord"_gbk).GetText(2), "") << c.what;
    }
}

TEST(NameDatabaseLoaderTest, MissingFileIsNotCreated) {
    TempDir dir;
    DbObject db;
    RecordingMessenger messenger;
    // Loading a path that does not exist must not leave a new file behind there.
    LoadNameDatabase(db, dir / "namedata.db", messenger);
    EXPECT_FALSE(std::filesystem::exists(dir / "namedata.db"));
}

// Reading permissions do not stop root, so as root the load runs in a child
// process that has given up root first.
std::string LoadAsUnprivilegedUser(const std::filesystem::path& file) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return "pipe failed";
    const pid_t child = fork();
    // The child closes the read end and reports through the write end. The group is given up
    // before the user because, once it is no longer root, the process may no longer change its
    // group. A failed drop exits with 3 and a failed write with 4; either leaves the report empty,
    // so the test's comparison fails.
    if (child == 0) {
        close(pipe_fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        DbObject db;
        RecordingMessenger messenger;
        const NameDatabaseLoad load = LoadNameDatabase(db, file, messenger);
        std::string report =
            load.failure == NameDatabaseFailure::kUnreadable ? "unreadable: " : "other: ";
        for (const auto& message : messenger.messages())
            report += message.text + "\n";
        if (write(pipe_fds[1], report.data(), report.size()) < 0) _exit(4);
        _exit(0);
    }
    // The parent closes its write end so that read returns 0 once the child exits. The loop
    // therefore collects the whole report, and waitpid then reaps the child.
    close(pipe_fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return report;
}

TEST(NameDatabaseLoaderTest, UnreadableFileNamesTheMissingPermission) {
    TempDir dir;
    // The folder is opened to everyone so the child without root can reach the file, while the
    // file itself allows nothing, so only the read permission is missing.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const auto file = dir / "namedata.db";
    FixtureDatabase().Write(file);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_EQ(
        LoadAsUnprivilegedUser(file),
        "unreadable: 将磁盘数据库附加到内存数据库失败！没有读取“" + file.string() + "”的权限\n");
}

TEST(NameDatabaseLoaderTest, FinishedCallbackIsHandedTheOutcome) {
    TempDir dir;
    DbObject db;
    RecordingMessenger messenger;
    NameDatabaseLoad outcome;
    {
        // Leaving the block joins the jthread, so the callback has run and filled outcome before
        // the checks.
        std::jthread loader =
            StartNameDatabaseLoad(db, dir / "namedata.db", messenger,
                                  [&outcome](const NameDatabaseLoad& load) { outcome = load; });
    }
    EXPECT_EQ(outcome.failure, NameDatabaseFailure::kMissing);
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_EQ(GbkToUtf8(outcome.message), messenger.messages()[0].text);
}

TEST(NameDatabaseLoaderTest, TableThatCannotBeCreatedShowsTheLibraryMessage) {
    // A target that already holds QH_CNWord makes the first create fail.
    TempDir dir;
    // A real name database exists, so the failure can only come from the target. The fourth
    // argument names a file target in place of the in-memory database, and its existing QH_CNWord
    // makes the create fail. The message is the SQLite text alone, without the attach prefix.
    FixtureDatabase().Write(dir / "namedata.db");
    {
        DbObject maker(TextBorder::kUtf8);
        ASSERT_TRUE(maker.Open(dir / "target.db", true));
        ASSERT_TRUE(maker.Execute("create table QH_CNWord (x Integer)"));
    }
    DbObject db;
    RecordingMessenger messenger;
    LoadNameDatabase(db, dir / "namedata.db", messenger, dir / "target.db");
    auto messages = messenger.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "table QH_CNWord already exists");
    EXPECT_EQ(messages[0].title, "青禾宝宝取名");
    EXPECT_FALSE(db.IsOpen());
}

TEST(NameDatabaseLoaderTest, MemoryDatabaseThatCannotOpenShowsTheOpenMessage) {
    TempDir dir;
    DbObject db;
    RecordingMessenger messenger;
    // The target's folder does not exist, so the target cannot be opened, and only the open
    // message is shown.
    LoadNameDatabase(db, dir / "namedata.db", messenger, dir / "no" / "such" / "folder.db");
    auto messages = messenger.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "打开内存数据库失败！");
    EXPECT_EQ(messages[0].title, "青禾宝宝取名");
    EXPECT_EQ(messages[0].icon, MessageIcon::kError);
}

TEST(NameDatabaseLoaderTest, LookUpsDuringTheLoadWaitForIt) {
    TempDir dir;
    FixtureDatabase content;
    // Enough rows that the copy takes a moment.
    for (int i = 0; i < 20000; ++i)
        content.AddRow("QH_全唐诗", {std::int64_t{i}, std::string("诗"), std::string("李白")});
    content.Write(dir / "namedata.db");
    DbObject db;
    RecordingMessenger messenger;
    int poems = -1;
    {
        std::jthread loader = StartNameDatabaseLoad(db, dir / "namedata.db", messenger);
        // This query runs right after the load starts on another thread. It still sees all 20000
        // rows and no messages are recorded, which shows it waited rather than reading a partial
        // copy.
        poems = db.Query("select count(*) from QH_全唐诗"_gbk).GetInt(0);
    }
    EXPECT_EQ(poems, 20000);
    EXPECT_TRUE(messenger.messages().empty());
}

TEST(NameDatabaseLoaderTest, RowsKeepTheFileOrder) {
    FixtureDatabase content;
    // The row with Id 9 is added before the row with Id 3, and the query must return them in that
    // file order rather than by Id.
    content.AddRow("QH_育儿百科",
                   {std::int64_t{9}, std::string("1"), std::string("喂养"), std::string("第二篇")});
    content.AddRow("QH_育儿百科",
                   {std::int64_t{3}, std::string("1"), std::string("喂养"), std::string("第一篇")});
    test::LoadedFixture fixture(content);
    RecordSet rows =
        fixture.db().Query("select * from QH_育儿百科 where 分类标题=?"_gbk, {"喂养"_gbk});
    EXPECT_EQ(rows.GetText(3), "第二篇"_gbk);
    ASSERT_TRUE(rows.MoveNext());
    EXPECT_EQ(rows.GetText(3), "第一篇"_gbk);
}

}  // namespace
}  // namespace qinghe
