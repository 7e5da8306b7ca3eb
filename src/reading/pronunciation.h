// Saying an English name: the dictionary page asked for it, the recording's
// address found in the reply, and the choice between that recording and the
// offline voice.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

// The dictionary's host when the settings name none. It answers
// "/s?wd=<word>" with a page that links the word's recording.
inline constexpr const char* kDefaultDictionaryHost = "dict.baidu.com";

// The text right before a recording's address in the dictionary's page.
inline constexpr std::string_view kRecordingLinkMarker = "<a href=\"#\" url=\"";

// "http://" + host + "/s?wd=" + the name as listed (GBK, not encoded).
std::string PronunciationAddress(std::string_view host, std::string_view name);

// The recording's address in a reply (UTF-8 bytes, read as GBK up to the
// first NUL): the text after the first link marker up to ".mp3", with
// ".mp3" put back. "" when the reply names none, or names something that
// is not an http or https address.
std::string RecordingAddress(std::string_view reply);

struct PronunciationChoice {
    enum class Kind { kRecording, kOfflineVoice };
    Kind kind = Kind::kOfflineVoice;
    std::string recording;  // the address to play, for kRecording (GBK)
};

// The recording when the reply names one, else the offline voice: an empty
// reply (no network, time-out, refused) or one without a recording still
// says the name.
PronunciationChoice ChoosePronunciation(std::string_view reply);

}  // namespace qinghe
