// Finding the recording of an English name in the dictionary's reply, and
// choosing the offline voice when there is none.
#include <gtest/gtest.h>

#include <ostream>

#include "reading/pronunciation.h"
#include "reading/text_between.h"

namespace qinghe {
namespace {

const std::string kMarker(kRecordingLinkMarker);

struct BetweenCase {
    const char* what;
    std::string text;
    std::string expected;
};

void PrintTo(const BetweenCase& c, std::ostream* out) {
    *out << c.what;
}

class TextBetweenTest : public testing::TestWithParam<BetweenCase> {};

TEST_P(TextBetweenTest, TakesTheFirstPiece) {
    EXPECT_EQ(TextBetween(GetParam().text, "<m>", ".mp3"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBetweenTest,
    testing::Values(BetweenCase{"one marker", "a<m>http://x/1.mp3 b", "http://x/1"},
                    BetweenCase{"two markers: the first", "<m>http://x/1.mp3<m>http://x/2.mp3",
                                "http://x/1"},
                    BetweenCase{"no end before the next marker: all up to it",
                                "<m>http://x/1<m>http://x/2.mp3", "http://x/1"},
                    BetweenCase{"no end at all: the rest", "x<m>tail", "tail"},
                    BetweenCase{"no marker", "http://x/1.mp3", ""},
                    BetweenCase{"marker at the very end", "abc<m>", ""}),
    [](const testing::TestParamInfo<BetweenCase>& info) { return std::to_string(info.index); });

TEST(PronunciationTest, TheAddressCarriesTheRawName) {
    EXPECT_EQ(PronunciationAddress("dict.example.com", "Mary Ann"),
              "http://dict.example.com/s?wd=Mary Ann");
    EXPECT_EQ(PronunciationAddress("127.0.0.1:8080", "Zo\xA8\xA6"),
              "http://127.0.0.1:8080/s?wd=Zo\xA8\xA6");
}

TEST(PronunciationTest, TheFirstRecordingIsChosen) {
    const std::string reply = "<html>" + kMarker + "http://audio.example/en/mary.mp3\">x</a>" +
                              kMarker + "http://audio.example/us/mary.mp3\">y</a>";
    const PronunciationChoice choice = ChoosePronunciation(reply);
    EXPECT_EQ(choice.kind, PronunciationChoice::Kind::kRecording);
    EXPECT_EQ(choice.recording, "http://audio.example/en/mary.mp3");
}

TEST(PronunciationTest, CharactersGbkLacksDoNotHideTheAddress) {
    // U+1F600 and U+00E9 have no GBK form; the ASCII marker and address stay.
    const std::string reply =
        "\xF0\x9F\x98\x80 caf\xC3\xA9 " + kMarker + "http://a.example/x.mp3\"";
    EXPECT_EQ(RecordingAddress(reply), "http://a.example/x.mp3");
}

TEST(PronunciationTest, TheReplyIsReadUpToItsFirstNul) {
    const std::string reply = std::string("page\0", 5) + kMarker + "http://a.example/x.mp3";
    EXPECT_EQ(RecordingAddress(reply), "");
}

TEST(PronunciationTest, TheOfflineVoiceSpeaksWhenTheReplyNamesNoRecording) {
    const std::string kReplies[] = {
        "",                           // no network, time-out, refused
        "<html>no link here</html>",  // no marker
        // No ".mp3" before the next marker: what lies between is no address.
        kMarker + "http://a.example/x\">x</a>" + kMarker + "y.mp3",
        kMarker + "file:///etc/passwd.mp3",             // not a web address
        kMarker + "http://a.example/some text\">.mp3",  // not an address at all
    };
    for (const std::string& reply : kReplies) {
        const PronunciationChoice choice = ChoosePronunciation(reply);
        EXPECT_EQ(choice.kind, PronunciationChoice::Kind::kOfflineVoice) << reply;
        EXPECT_EQ(choice.recording, "") << reply;
    }
}

}  // namespace
}  // namespace qinghe
