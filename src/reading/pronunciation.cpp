#include "reading/pronunciation.h"

#include <algorithm>
#include <cctype>

#include "reading/text_between.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

constexpr std::string_view kRecordingEnding = ".mp3";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// An address a player may be handed: http or https, nothing that could not
// stand in a link (spaces, quotes, angle brackets, controls).
bool PlayableAddress(std::string_view address) {
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://"))
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"' || c == '<' || c == '>';
    });
}

}  // namespace

std::string PronunciationAddress(std::string_view host, std::string_view name) {
    return "http://" + std::string(host) + "/s?wd=" + std::string(name);
}

std::string RecordingAddress(std::string_view reply) {
    std::string text = Utf8ToGbk(reply);
    text.resize(std::min(text.size(), text.find('\0')));
    std::string address = TextBetween(text, kRecordingLinkMarker, kRecordingEnding);
    if (address.empty()) return {};
    address += kRecordingEnding;
    return PlayableAddress(address) ? address : std::string();
}

PronunciationChoice ChoosePronunciation(std::string_view reply) {
    PronunciationChoice choice;
    choice.recording = RecordingAddress(reply);
    if (!choice.recording.empty()) choice.kind = PronunciationChoice::Kind::kRecording;
    return choice;
}

}  // namespace qinghe
