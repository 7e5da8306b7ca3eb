#include "arguments.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "text/escaped_controls.h"

namespace qinghe::cli {
namespace {

bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 2 && arg.starts_with("--");
}

}  // namespace

std::optional<std::string> Arguments::Take(std::string_view name) {
    auto it = std::find(args_.begin(), args_.end(), name);
    if (it == args_.end()) return std::nullopt;
    if (std::next(it) == args_.end() || LooksLikeOption(*std::next(it)))
        throw ArgumentError(std::string(name) + " needs a value");
    std::string value = *std::next(it);
    it = args_.erase(it, std::next(it, 2));
    if (std::find(it, args_.end(), name) != args_.end())
        throw ArgumentError(std::string(name) + " is given twice");
    return value;
}

bool Arguments::TakeFlag(std::string_view name) {
    const auto before = args_.size();
    std::erase(args_, name);
    return args_.size() != before;
}

std::vector<std::string> Arguments::TakePositionals(size_t count, std::string_view usage) {
    for (const std::string& arg : args_)
        if (LooksLikeOption(arg)) throw ArgumentError("unknown option " + arg);
    if (args_.size() != count) throw ArgumentError("usage: qinghe-cli " + std::string(usage));
    return std::exchange(args_, {});
}

void Arguments::ExpectNothingLeft() const {
    if (args_.empty()) return;
    const std::string& first = args_.front();
    throw ArgumentError((LooksLikeOption(first) ? "unknown option " : "unexpected argument ") +
                        Shown(first));
}

std::int64_t WholeNumber(std::string_view option, const std::string& value, std::int64_t min,
                         std::int64_t max) {
    const auto refuse = [&] {
        return ArgumentError(std::string(option) + " takes a whole number from " +
                             std::to_string(min) + " to " + std::to_string(max) + ", not " +
                             Shown(value));
    };
    if (value.empty() || value.size() > 18 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw refuse();
    const std::int64_t number = std::stoll(value);  // 18 digits always fit
    if (number < min || number > max) throw refuse();
    return number;
}

std::string Choice(std::string_view option, const std::string& value,
                   std::initializer_list<std::string_view> choices) {
    if (std::find(choices.begin(), choices.end(), value) != choices.end()) return value;
    std::string accepted;
    for (std::string_view choice : choices)
        accepted += (accepted.empty() ? "" : "|") + std::string(choice);
    throw ArgumentError(std::string(option) + " takes " + accepted + ", not " + Shown(value));
}

std::string Shown(std::string_view value) {
    // Control characters are written as escapes, so that a value with a line
    // break in it still gives a refusal of one line.
    constexpr size_t kLongest = 40;
    size_t cut = std::min(value.size(), kLongest);
    while (cut < value.size() && cut > 0 &&
           (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)  // not inside UTF-8
        --cut;
    std::string shown = "'" + EscapeControlBytes(value.substr(0, cut));
    shown += cut < value.size() ? "…' (" + std::to_string(value.size()) + " bytes)" : "'";
    return shown;
}

}  // namespace qinghe::cli
