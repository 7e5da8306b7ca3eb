#include "look/skin_changer.h"

#include <gtest/gtest.h>

#include <vector>

#include "look/skin_table.h"

namespace qinghe {
namespace {

class RecordingSkinEngine : public SkinEngine {
  public:
    void AttachSkin(const SkinBlock& block) override { attached.push_back(&block); }
    std::vector<const SkinBlock*> attached;
};

TEST(SkinChangerTest, TheDefaultSkinIsEntryFortyFour) {
    RecordingSkinEngine engine;
    AttachDefaultSkin(engine);
    ASSERT_EQ(engine.attached.size(), 1u);
    EXPECT_EQ(engine.attached[0], SkinAt(44).block);
}

TEST(SkinChangerTest, StepsFromTheFirstEntryToTheLastAndThenStays) {
    RecordingSkinEngine engine;
    AttachDefaultSkin(engine);
    SkinChanger changer(engine);
    EXPECT_EQ(changer.counter(), 1);
    changer.ChangeSkin();
    // The first choice applies entry 1, not the one after the default.
    ASSERT_EQ(engine.attached.size(), 2u);
    EXPECT_EQ(engine.attached[1], SkinAt(1).block);
    EXPECT_EQ(changer.counter(), 2);
    for (int choice = 2; choice <= 79; ++choice)
        changer.ChangeSkin();
    ASSERT_EQ(engine.attached.size(), 80u);
    for (int entry = 1; entry <= 79; ++entry)
        EXPECT_EQ(engine.attached[entry], SkinAt(entry).block) << entry;
    // Choices 8 and 67, and 51 and 56, apply identical data.
    EXPECT_EQ(engine.attached[8], engine.attached[67]);
    EXPECT_EQ(engine.attached[51], engine.attached[56]);
    // The 80th and later choices change nothing.
    for (int choice = 80; choice <= 100; ++choice)
        changer.ChangeSkin();
    EXPECT_EQ(engine.attached.size(), 80u);
    EXPECT_EQ(changer.counter(), 80);
}

}  // namespace
}  // namespace qinghe
