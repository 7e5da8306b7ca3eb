// Writes namedata.db: every table, declared exactly as the program declares
// them, filled with the built rows.
#pragma once

#include <filesystem>
#include <vector>

#include "article_collection.h"
#include "character_rows.h"
#include "english_names.h"
#include "name_characters.h"
#include "pair_tables.h"
#include "poem_collection.h"
#include "quality_tables.h"
#include "surname_pages.h"
#include "team_data.h"

namespace namedata {

// Everything the tables are filled with.
struct NameDatabaseContent {
    const std::vector<CharacterRow>& characters;
    const TeamData& team;
    const std::vector<EnglishNameRow>& english_names;
    const PoemCollection& poems;
    const ArticleTables& articles;
    const std::vector<SurnamePageRow>& surnames;
    const QualityTables& quality;
    const std::vector<NameCharacter>& name_characters;
    const PairTables& pairs;
};

// Writes to a temporary file beside `out`, syncs it and renames it over
// `out`, so neither a failed build nor a power cut leaves a half-written
// database behind.
void WriteNameDatabase(const std::filesystem::path& out, const NameDatabaseContent& content);

}  // namespace namedata
