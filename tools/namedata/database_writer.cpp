#include "database_writer.h"

#include "base/durable_file.h"
#include "db/db_object.h"
#include "db/name_database_schema.h"
#include "poem_collection.h"
#include "source_files.h"

namespace namedata {
namespace {

using qinghe::SqlValue;

std::string Placeholders(size_t count) {
    std::string text = "?";
    for (size_t i = 1; i < count; ++i)
        text += ",?";
    return text;
}

class TableWriter {
  public:
    TableWriter(qinghe::DbObject& db, const qinghe::TableSchema& table)
        : db_(db),
          table_(table),
          sql_("insert into " + table.name + " values (" + Placeholders(table.fields.size()) +
               ")") {}

    void Insert(const std::vector<SqlValue>& row) {
        if (row.size() != table_.fields.size())
            throw BuildError("internal: a row of " + table_.name + " has the wrong width");
        qinghe::RecordSet result = db_.Query(sql_, row);
        if (!result || result.StepFailed()) throw BuildError("cannot insert into " + table_.name);
    }

  private:
    qinghe::DbObject& db_;
    const qinghe::TableSchema& table_;
    std::string sql_;
};

SqlValue Int(long long value) {
    return SqlValue(static_cast<std::int64_t>(value));
}

void WriteCharacters(TableWriter& writer, const std::vector<CharacterRow>& rows) {
    long long id = 1;
    for (const CharacterRow& r : rows) {
        writer.Insert({Int(id++), Int(r.code), r.hanzi, r.simplified, r.traditional,
                       Int(r.simplified_strokes), Int(r.kangxi_strokes), r.pinyin_plain,
                       r.pinyin_marked, r.initial, r.final_part, r.radical, r.element, r.wubi,
                       r.basic_meaning, r.detailed_meaning});
    }
}

void WriteEightyOne(TableWriter& writer, const TeamData& team) {
    for (const auto& row : team.eighty_one) {
        std::vector<SqlValue> values = {Int(std::stoll(row[0]))};
        for (size_t i = 1; i < row.size(); ++i)
            values.emplace_back(row[i]);
        writer.Insert(values);
    }
}

void WriteThreeTalents(TableWriter& writer, const TeamData& team) {
    long long id = 1;
    for (const auto& row : team.three_talents) {
        std::vector<SqlValue> values = {Int(id++)};
        for (const std::string& field : row)
            values.emplace_back(field);
        writer.Insert(values);
    }
}

void WriteEnglishNames(TableWriter& writer, const std::vector<EnglishNameRow>& names) {
    long long id = 1;
    for (const EnglishNameRow& n : names)
        writer.Insert({Int(id++), n.initial, n.initial2, n.name, std::to_string(n.length),
                       Int(n.sex), n.chinese, n.morphology, n.language, n.meaning});
}

// Poets in display order: OrderId is the rank, best-known first.
void WritePoets(TableWriter& writer, const std::vector<PoetRow>& poets) {
    long long id = 1;
    for (const PoetRow& poet : poets) {
        writer.Insert({Int(id), poet.name, std::to_string(poet.poem_count), Int(id)});
        ++id;
    }
}

void WritePoems(TableWriter& writer, const std::vector<PoemRow>& poems) {
    long long id = 1;
    for (const PoemRow& p : poems)
        writer.Insert({Int(id++), p.title, p.author, p.body, p.line_initials, Int(p.length)});
}

void WriteArticles(TableWriter& writer, const std::vector<ArticleRow>& articles) {
    long long id = 1;
    for (const ArticleRow& a : articles)
        writer.Insert({Int(id++), a.category_id, a.category, a.title, a.html});
}

void WriteSurnames(TableWriter& writer, const std::vector<SurnamePageRow>& surnames) {
    long long id = 1;
    for (const SurnamePageRow& s : surnames)
        writer.Insert({Int(id++), s.surname, s.origin, s.regions, s.famous_people});
}

const qinghe::TableSchema& TableNamed(const std::vector<qinghe::TableSchema>& tables,
                                      const std::string& name) {
    for (const auto& table : tables)
        if (table.name == name) return table;
    throw BuildError("internal: no table " + name);
}

void WriteQualityTables(qinghe::DbObject& db, const std::vector<qinghe::TableSchema>& tables,
                        const QualityTables& quality) {
    TableWriter unsuitable(db, TableNamed(tables, "QH_不宜用字"));
    long long id = 1;
    for (const auto& row : quality.unsuitable)
        unsuitable.Insert({Int(id++), row.kind, row.text, row.category, row.reason, row.readings});
    TableWriter words(db, TableNamed(tables, "QH_常用词"));
    id = 1;
    for (const auto& row : quality.common_words)
        words.Insert({Int(id++), row.text, row.readings, Int(row.frequency)});
    TableWriter surnames(db, TableNamed(tables, "QH_姓氏读音"));
    id = 1;
    for (const auto& row : quality.surnames)
        surnames.Insert({Int(id++), row.text, row.reading});
}

// 诗经, 楚辞, 唐诗, 宋词, 四书 or 宋诗: what QH_出处篇 calls a passage's group.
const char* GroupName(ClassicGroup group) {
    switch (group) {
        case ClassicGroup::kShijing:
            return "诗经";
        case ClassicGroup::kChuci:
            return "楚辞";
        case ClassicGroup::kTangFamous:
        case ClassicGroup::kTangOther:
            return "唐诗";
        case ClassicGroup::kSongCiFamous:
        case ClassicGroup::kSongCiOther:
            return "宋词";
        case ClassicGroup::kSishu:
            return "四书";
        default:
            return "宋诗";
    }
}

// The grades, the pairs and their source lines.
void WriteOrderTables(qinghe::DbObject& db, const std::vector<qinghe::TableSchema>& tables,
                      const NameDatabaseContent& content) {
    TableWriter characters(db, TableNamed(tables, "QH_取名用字"));
    long long id = 1;
    for (const NameCharacter& c : content.name_characters)
        characters.Insert({Int(id++), c.hanzi, std::string(1, c.grade), c.sex, c.note});
    TableWriter pairs(db, TableNamed(tables, "QH_字对"));
    for (const PairRow& p : content.pairs.pairs)
        pairs.Insert({Int(p.first + 1), Int(p.second + 1), Int(p.value), Int(p.source)});
    TableWriter lines(db, TableNamed(tables, "QH_出处"));
    id = 1;
    for (const SourceLine& line : content.pairs.lines)
        lines.Insert({Int(id++), Int(line.passage), line.text});
    TableWriter passages(db, TableNamed(tables, "QH_出处篇"));
    id = 1;
    for (const SourcePassage& p : content.pairs.passages) {
        // A poem of an unknown poet names nobody: "出自《…》", not "出自唐·不详《…》".
        const std::string author = IsPlaceholderPoet(p.author) ? std::string() : p.author;
        passages.Insert({Int(id++), std::string(GroupName(p.group)), p.book, author});
    }
}

// The nine tables in the program's load order, then those that order names.
void WriteTables(qinghe::DbObject& db, const std::vector<qinghe::TableSchema>& tables,
                 const NameDatabaseContent& content) {
    TableWriter cnword(db, tables[0]);
    WriteCharacters(cnword, content.characters);
    TableWriter talents(db, tables[1]);
    WriteThreeTalents(talents, content.team);
    TableWriter numbers(db, tables[2]);
    WriteEightyOne(numbers, content.team);
    TableWriter english(db, tables[3]);
    WriteEnglishNames(english, content.english_names);
    TableWriter poets(db, tables[4]);
    WritePoets(poets, content.poems.poets);
    TableWriter poems(db, tables[5]);
    WritePoems(poems, content.poems.poems);
    TableWriter parenting(db, tables[6]);
    WriteArticles(parenting, content.articles.parenting);
    TableWriter lore(db, tables[7]);
    WriteArticles(lore, content.articles.lore);
    TableWriter surnames(db, tables[8]);
    WriteSurnames(surnames, content.surnames);
    WriteQualityTables(db, tables, content.quality);
    WriteOrderTables(db, tables, content);
}

}  // namespace

void WriteNameDatabase(const std::filesystem::path& out, const NameDatabaseContent& content) {
    std::filesystem::path temp = out;
    temp += ".building";
    std::filesystem::remove(temp);
    {
        qinghe::DbObject db(qinghe::TextBorder::kUtf8);
        if (!db.Open(temp, true)) throw BuildError("cannot create " + temp.string());
        // The file is renamed into place only when complete, so it needs no
        // journal; synchronous stays at its safe default, so the commit and
        // the VACUUM wait for the disk.
        db.Execute("PRAGMA journal_mode=OFF");
        const auto tables = qinghe::NameDatabaseTables(qinghe::TextBorder::kUtf8);
        std::string error;
        for (const auto& table : tables)
            if (!db.CreateTable(table.name, table.fields, &error)) throw BuildError(error);
        db.BeginTransaction();
        WriteTables(db, tables, content);
        for (const auto& table : tables)
            for (size_t i = 0; i < table.indexes.size(); ++i)
                db.Execute("CREATE INDEX " + table.name + "_" + std::to_string(i + 1) + " ON " +
                           table.name + " (" + table.indexes[i] + ")");
        if (!db.Commit()) throw BuildError("cannot commit " + temp.string());
        db.Execute("VACUUM");
        if (!db.Close()) throw BuildError("cannot close " + temp.string());
    }
    // Synced before the rename and the folder after it: a power cut at any
    // moment leaves the old database or the new one, never a torn one.
    if (!qinghe::ReplaceFileDurably(temp, out))
        throw BuildError("cannot put " + temp.string() + " in place of " + out.string());
}

}  // namespace namedata
