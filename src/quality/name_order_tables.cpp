#include "quality/name_order_tables.h"

#include <algorithm>
#include <tuple>

#include "text/gbk_literal.h"

namespace qinghe {
namespace {

constexpr unsigned kFirstCode = 0x8000;

// The GBK code of a two-byte character less 0x8000, or -1.
int CodeIndex(std::string_view character) {
    if (character.size() != 2 || static_cast<unsigned char>(character[0]) < 0x81) return -1;
    return static_cast<int>(static_cast<unsigned char>(character[0]) * 256u +
                            static_cast<unsigned char>(character[1]) - kFirstCode);
}

}  // namespace

std::shared_ptr<const NameOrderTables> NameOrderTables::FromRows(const Rows& rows) {
    auto tables = std::make_shared<NameOrderTables>();
    NameOrderTables& t = *tables;
    t.places_.assign(0x8000, -1);
    for (const Rows::Character& c : rows.characters) {
        const int code = CodeIndex(c.hanzi);
        if (code >= 0 && t.places_[static_cast<size_t>(code)] < 0)
            t.places_[static_cast<size_t>(code)] = static_cast<std::int16_t>(t.grades_.size());
        t.grades_.push_back(ParseCharacterGrade(c.grade, c.sex));
    }

    std::vector<std::tuple<std::uint32_t, std::uint16_t, std::uint32_t>> pairs;
    const auto places = static_cast<int>(t.grades_.size());
    pairs.reserve(rows.pairs.size());
    for (const Rows::PairRow& p : rows.pairs) {
        if (p.first < 1 || p.first > places || p.second < 1 || p.second > places) continue;
        pairs.emplace_back(static_cast<std::uint32_t>(p.first - 1),
                           static_cast<std::uint16_t>(p.second - 1),
                           static_cast<std::uint32_t>(std::clamp(p.value, 0, 3)) |
                               static_cast<std::uint32_t>(std::max(p.source, 0)) << 2);
    }
    // The database holds them in this order; a test may not.
    if (!std::is_sorted(pairs.begin(), pairs.end())) std::sort(pairs.begin(), pairs.end());
    t.offsets_.assign(static_cast<size_t>(places) + 1, 0);
    t.seconds_.reserve(pairs.size());
    t.entries_.reserve(pairs.size());
    for (const auto& [first, second, entry] : pairs) {
        ++t.offsets_[first + 1];
        t.seconds_.push_back(second);
        t.entries_.push_back(entry);
    }
    for (size_t p = 1; p < t.offsets_.size(); ++p)
        t.offsets_[p] += t.offsets_[p - 1];

    for (const Rows::Passage& p : rows.passages) {
        if (p.id < 1) continue;
        if (t.passages_.size() < static_cast<size_t>(p.id))
            t.passages_.resize(static_cast<size_t>(p.id));
        t.passages_[static_cast<size_t>(p.id) - 1] = {p.group, p.book, p.author, {}};
    }
    for (const Rows::Line& l : rows.lines) {
        if (l.id < 1 || l.passage < 1 || static_cast<size_t>(l.passage) > t.passages_.size())
            continue;
        if (t.lines_.size() < static_cast<size_t>(l.id)) t.lines_.resize(static_cast<size_t>(l.id));
        // The text a list shows is made once here, not for every listed name;
        // it ends with the line itself.
        ClassicalSource source = t.passages_[static_cast<size_t>(l.passage) - 1];
        source.line = l.text;
        const std::string shown = SourceText(source);
        if (shown.empty()) continue;
        t.lines_[static_cast<size_t>(l.id) - 1] = {static_cast<std::uint32_t>(t.line_text_.size()),
                                                   static_cast<std::uint32_t>(shown.size()),
                                                   static_cast<std::uint32_t>(l.text.size()),
                                                   l.passage};
        t.line_text_ += shown;
    }
    return tables;
}

std::shared_ptr<const NameOrderTables> NameOrderTables::Load(DbObject& db) {
    Rows rows;
    RecordSet characters = db.Query("select 字, 等级, 性别 from QH_取名用字 order by Id"_gbk);
    for (bool has = characters.HasRow(); has; has = characters.MoveNext())
        rows.characters.push_back(
            {characters.GetText(0), characters.GetText(1), characters.GetText(2)});
    RecordSet pairs = db.Query("select 前字, 后字, 值, 出处 from QH_字对"_gbk);
    for (bool has = pairs.HasRow(); has; has = pairs.MoveNext())
        rows.pairs.push_back({pairs.GetInt(0), pairs.GetInt(1), pairs.GetInt(2), pairs.GetInt(3)});
    RecordSet passages = db.Query("select Id, 类别, 篇名, 作者 from QH_出处篇"_gbk);
    for (bool has = passages.HasRow(); has; has = passages.MoveNext())
        rows.passages.push_back(
            {passages.GetInt(0), passages.GetText(1), passages.GetText(2), passages.GetText(3)});
    RecordSet lines = db.Query("select Id, 篇, 句 from QH_出处"_gbk);
    for (bool has = lines.HasRow(); has; has = lines.MoveNext())
        rows.lines.push_back({lines.GetInt(0), lines.GetInt(1), lines.GetText(2)});
    return FromRows(rows);
}

int NameOrderTables::PlaceOf(std::string_view character) const {
    const int code = CodeIndex(character);
    return code < 0 || places_.empty() ? -1 : places_[static_cast<size_t>(code)];
}

CharacterGrade NameOrderTables::GradeAt(int place) const {
    return place < 0 || static_cast<size_t>(place) >= grades_.size()
               ? CharacterGrade{}
               : grades_[static_cast<size_t>(place)];
}

NameOrderTables::Pair NameOrderTables::PairAt(int first, int second) const {
    if (first < 0 || second < 0 || static_cast<size_t>(first) + 1 >= offsets_.size()) return {};
    const auto begin = seconds_.begin() + offsets_[static_cast<size_t>(first)];
    const auto end = seconds_.begin() + offsets_[static_cast<size_t>(first) + 1];
    const auto found = std::lower_bound(begin, end, static_cast<std::uint16_t>(second));
    if (found == end || *found != second) return {};
    const std::uint32_t entry = entries_[static_cast<size_t>(found - seconds_.begin())];
    return {static_cast<int>(entry & 3u), entry >> 2};
}

std::optional<ClassicalSource> NameOrderTables::Source(std::uint32_t id) const {
    if (id == 0 || id > lines_.size()) return std::nullopt;
    const LineEntry& line = lines_[id - 1];
    if (line.passage == 0) return std::nullopt;
    ClassicalSource source = passages_[static_cast<size_t>(line.passage) - 1];
    source.line = std::string(ShownSource(id).line);
    return source;
}

NameOrderTables::ShownSourceView NameOrderTables::ShownSource(std::uint32_t id) const {
    if (id == 0 || id > lines_.size() || lines_[id - 1].passage == 0) return {};
    const LineEntry& line = lines_[id - 1];
    const std::string_view text(line_text_.data() + line.offset, line.length);
    return {text, text.substr(line.length - line.line_length)};
}

std::string NameOrderTables::SourceTextOf(std::uint32_t id) const {
    return std::string(ShownSource(id).text);
}

}  // namespace qinghe
