// The settings reader on any bytes: a config.dat edited by hand, cut off,
// or not a profile at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/profile_file.h"
#include "app/settings.h"
#include "fuzz_check.h"
#include "text/gbk_literal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qinghe;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::string section = "设置"_gbk;
    static const std::string keys[] = {"姓氏"_gbk,     "性别"_gbk,     "名字个数"_gbk,
                                       "组合的字"_gbk, "英文名字"_gbk, "评分名字"_gbk,
                                       "名字记录"_gbk};
    ProfileFile profile = ProfileFile::Parse(bytes);
    for (const std::string& key : keys) {
        const std::string value = profile.Get(section, key);
        SettingNumber(value);
        const int sex = SexIndexFromSetting(value);
        const int length = NameLengthIndexFromSetting(value);
        FUZZ_CHECK(sex == 0 || sex == 1);
        FUZZ_CHECK(length == 0 || length == 1);
        FUZZ_CHECK(value.find('\n') == std::string::npos);
    }
    // A value set is read back as one line.
    profile.Set(section, keys[0], bytes);
    const std::string back = profile.Get(section, keys[0]);
    FUZZ_CHECK(back.size() == bytes.size());
    FUZZ_CHECK(back.find('\n') == std::string::npos && back.find('\r') == std::string::npos);
    return 0;
}
