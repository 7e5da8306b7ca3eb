// What orders names of equal score, loaded once per name database and looked
// up from memory: every naming character's grade and sex feel
// (QH_取名用字), and for an ordered pair of them the pair value and the
// classical source (QH_字对, QH_出处, QH_出处篇).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/db_object.h"
#include "quality/character_grade.h"
#include "quality/classical_source.h"

namespace qinghe {

class NameOrderTables {
  public:
    // A database without these tables gives tables that know no character
    // and no pair.
    static std::shared_ptr<const NameOrderTables> Load(DbObject& db);

    // A character's place among the graded characters, -1 for a character
    // without a row (GBK, one character).
    int PlaceOf(std::string_view character) const;
    // B and 中 for place -1.
    CharacterGrade GradeAt(int place) const;
    CharacterGrade GradeOf(std::string_view character) const { return GradeAt(PlaceOf(character)); }

    struct Pair {
        int value = 0;             // 0 … 3, see data/README.md
        std::uint32_t source = 0;  // 0: no source
    };
    // Nothing known for a place -1.
    Pair PairAt(int first, int second) const;
    Pair PairOf(std::string_view first, std::string_view second) const {
        return PairAt(PlaceOf(first), PlaceOf(second));
    }

    // The source a pair names; nullopt for 0 or an id without a line.
    std::optional<ClassicalSource> Source(std::uint32_t id) const;
    // SourceText of that source, empty for none (GBK).
    std::string SourceTextOf(std::uint32_t id) const;
    // The same without a copy, and the line alone (the text's end); views
    // into the tables, empty for none.
    struct ShownSourceView {
        std::string_view text, line;
    };
    ShownSourceView ShownSource(std::uint32_t id) const;

    size_t character_count() const { return grades_.size(); }
    size_t pair_count() const { return entries_.size(); }

    // The tables' rows, texts in GBK; ids are 1-based as in the database.
    struct Rows {
        struct Character {
            std::string hanzi, grade, sex;  // in Id order
        };
        struct PairRow {
            int first = 0, second = 0;  // Ids of characters
            int value = 0;
            int source = 0;  // Id of a line, 0 for none
        };
        struct Line {
            int id = 0, passage = 0;
            std::string text;
        };
        struct Passage {
            int id = 0;
            std::string group, book, author;
        };
        std::vector<Character> characters;
        std::vector<PairRow> pairs;
        std::vector<Line> lines;
        std::vector<Passage> passages;
    };
    static std::shared_ptr<const NameOrderTables> FromRows(const Rows& rows);

  private:
    struct LineEntry {
        // The shown text (SourceText) in line_text_; the line is its last
        // line_length bytes.
        std::uint32_t offset = 0, length = 0, line_length = 0;
        int passage = 0;  // 0: no line with this id
    };

    std::vector<std::int16_t> places_;  // by GBK code − 0x8000
    std::vector<CharacterGrade> grades_;
    // The pairs by first place: seconds_[offsets_[p] … offsets_[p + 1]) in
    // ascending order, with entries_ value | source << 2 beside them.
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint16_t> seconds_;
    std::vector<std::uint32_t> entries_;
    std::vector<LineEntry> lines_;  // by id − 1
    std::string line_text_;
    std::vector<ClassicalSource> passages_;  // by id − 1, line left empty
};

}  // namespace qinghe
