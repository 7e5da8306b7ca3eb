#include "quality/character_grade.h"

#include "text/gbk_literal.h"

namespace qinghe {

CharacterGrade ParseCharacterGrade(const std::string& grade, const std::string& sex) {
    static const std::string kMale = "男"_gbk, kFemale = "女"_gbk;
    CharacterGrade out;
    if (grade == "A") out.grade = Grade::kA;
    if (grade == "C") out.grade = Grade::kC;
    if (sex == kMale) out.sex = SexFeel::kMale;
    if (sex == kFemale) out.sex = SexFeel::kFemale;
    return out;
}

}  // namespace qinghe
