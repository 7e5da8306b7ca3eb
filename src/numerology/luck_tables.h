// The luck words of the 81 numbers and of the three-talents keys, read once
// per run from the name database and held in memory. The words are the
// tables' own; only their factor classes are precomputed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/db_object.h"

namespace qinghe {

// A luck word falls into one of five factor classes: 大吉 and 吉, 中, 凶, 大凶,
// and any other text (the empty one included). Words are compared whole.
enum class LuckClass : std::uint8_t { kGood, kMiddle, kBad, kWorst, kNone };
inline constexpr int kLuckClasses = 5;

LuckClass LuckClassOf(const std::string& word);
// The factor of a class, held in single precision: 1.0, 0.85, 0.6, 0.3, 0.
inline float FactorOf(LuckClass luck) {
    constexpr float kFactors[kLuckClasses] = {1.0f, 0.85f, 0.6f, 0.3f, 0.0f};
    return kFactors[static_cast<int>(luck)];
}
inline float LuckFactor(const std::string& word) {
    return FactorOf(LuckClassOf(word));
}

class LuckTables {
  public:
    // Reads QH_八一灵动数 and QH_三才配置; the first row of an Id or key wins,
    // as a look-up by that Id or key would find it.
    static LuckTables Load(DbObject& db);

    // "" when the number or key has no row.
    const std::string& NumberWord(int number) const;
    const std::string& TalentsWord(const std::string& key) const;

    // Classes for the hot loop: by grid number, and by the three element
    // indexes (木 火 土 金 水) of heaven, person and earth.
    LuckClass NumberClass(int number) const {
        return number >= 0 && number < static_cast<int>(number_classes_.size())
                   ? number_classes_[static_cast<size_t>(number)]
                   : LuckClass::kNone;
    }
    LuckClass TalentsClass(int heaven, int person, int earth) const {
        return talents_classes_[static_cast<size_t>((heaven * 5 + person) * 5 + earth)];
    }

  private:
    std::unordered_map<int, std::string> number_words_;
    std::unordered_map<std::string, std::string> talents_words_;
    std::vector<LuckClass> number_classes_;
    std::array<LuckClass, 125> talents_classes_{};
};

}  // namespace qinghe
