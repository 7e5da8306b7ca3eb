#include "sound_json.h"

#include "text/gbk.h"

namespace qinghe::cli {

Json SoundJson(const NameSound& sound) {
    Json findings = Json::array(), words = Json::array();
    for (const SoundFinding& finding : sound.findings)
        findings.push_back(GbkToUtf8(FindingText(finding)));
    for (const std::string& word : SoundsLike(sound))
        words.push_back(GbkToUtf8(word));
    return {{"评价", GbkToUtf8(TierWord(sound.tier))},
            {"平仄", GbkToUtf8(TonePattern(sound))},
            {"问题", findings},
            {"谐音词", words},
            {"不宜", sound.unsuitable}};
}

}  // namespace qinghe::cli
