// qinghe-cli generate: one naming run in any mode, printed in list order.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>

#include "cli_host.h"
#include "command.h"
#include "generation/generation_engine.h"
#include "name_argument.h"
#include "sound_json.h"
#include "text/code_points.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"
#include "text/strict_gbk.h"

namespace qinghe::cli {
namespace {

const char* const kUsage =
    "generate --mode high|super|classic|poem|combine|nickname|english --surname 李 --sex 男|女 "
    "--length 1|2\n"
    "             [--limit N] [--seed N] [--second 志 | --third 强] [--filter-second 金水] "
    "[--filter-third 木]\n"
    "             [--require 金木水火土] [--forbid 火] [--chars 明华] [--pattern AA|小A|A儿|阿A]\n"
    "             [--given 明 --gender 1|2|3] [--allow-unsuitable] [--json]";

// What the arguments ask for; the names are checked once the name database
// is loaded, since the check asks its character table.
struct Request {
    GenerationInputs inputs;
    std::string surname;                // UTF-8, unchecked
    std::optional<std::string> given;   // --given
    std::optional<std::string> second;  // --second
    std::optional<std::string> third;   // --third
    size_t limit = SIZE_MAX;
    std::uint32_t seed = 0;
};

// Element boxes in the caption order 金 木 水 火 土; a row named on the
// command line is ticked with the elements it lists, and lists nothing else.
ElementFilterRow FilterRow(std::string_view option, const std::string& elements_utf8) {
    static const std::u32string kCaptions = U"金木水火土";
    const DecodedText decoded = DecodeUtf8(elements_utf8);
    const bool only_elements =
        !decoded.malformed && !decoded.code_points.empty() &&
        decoded.code_points.find_first_not_of(kCaptions) == std::u32string::npos;
    if (!only_elements)
        throw ArgumentError(std::string(option) + " takes elements from 金木水火土, not " +
                            Shown(elements_utf8));
    ElementFilterRow row;
    row.master = true;
    for (size_t i = 0; i < kCaptions.size(); ++i)
        row.elements[i] = decoded.code_points.find(kCaptions[i]) != std::u32string::npos;
    return row;
}

// The characters to combine or to pick from poems: any text GBK can hold.
std::string CharsArgument(const std::string& utf8) {
    const StrictGbk chars = Utf8ToGbkStrict(utf8);
    if (chars.malformed) throw ArgumentError("--chars is no valid UTF-8 text");
    if (chars.refused != 0)
        throw ArgumentError("--chars holds " + CodePointName(chars.refused) +
                            ", which the program cannot write in GBK");
    return chars.gbk;
}

Request ReadRequest(Arguments& args) {
    static const std::map<std::string, GenerationMode, std::less<>> kModes = {
        {"high", GenerationMode::kHighScore},      {"super", GenerationMode::kSuperLucky},
        {"classic", GenerationMode::kClassic},     {"poem", GenerationMode::kPoetry},
        {"combine", GenerationMode::kCombination}, {"nickname", GenerationMode::kNickname},
        {"english", GenerationMode::kEnglish}};
    static const std::map<std::string, NicknamePattern, std::less<>> kPatterns = {
        {"AA", NicknamePattern::kDoubled},
        {"小A", NicknamePattern::kXiaoPrefix},
        {"A儿", NicknamePattern::kErSuffix},
        {"阿A", NicknamePattern::kAhPrefix}};
    Request request;
    GenerationInputs& in = request.inputs;

    const std::optional<std::string> mode = args.Take("--mode");
    if (!mode)
        throw ArgumentError(
            "--mode is missing; it takes high|super|classic|poem|combine|"
            "nickname|english");
    in.mode =
        kModes
            .find(Choice("--mode", *mode,
                         {"high", "super", "classic", "poem", "combine", "nickname", "english"}))
            ->second;
    request.surname = args.Take("--surname").value_or("");
    in.sex = Utf8ToGbk(Choice("--sex", args.Take("--sex").value_or("男"), {"男", "女"}));
    const std::string length = Choice("--length", args.Take("--length").value_or("2"), {"1", "2"});
    in.name_length = length == "1" ? "一字"_gbk : "二字"_gbk;

    request.second = args.Take("--second");
    request.third = args.Take("--third");
    if (request.second && request.third)
        throw ArgumentError(
            "--second and --third exclude each other: a generation character "
            "is the second or the third");

    for (auto [option, row] : {std::pair{"--filter-second", &in.filters.second},
                               std::pair{"--filter-third", &in.filters.third},
                               std::pair{"--require", &in.filters.required},
                               std::pair{"--forbid", &in.filters.forbidden}}) {
        if (std::optional<std::string> elements = args.Take(option))
            *row = FilterRow(option, *elements);
    }

    in.combination_text = CharsArgument(args.Take("--chars").value_or(""));
    for (const std::string& c : SplitCharacters(in.combination_text))
        in.poem_boxes.push_back({c, true});

    if (std::optional<std::string> pattern = args.Take("--pattern"))
        in.nickname =
            kPatterns.find(Choice("--pattern", *pattern, {"AA", "小A", "A儿", "阿A"}))->second;
    // Names with unsuitable characters or sound-alike words are kept off
    // the lists unless asked for.
    if (args.TakeFlag("--allow-unsuitable")) in.avoid_unsuitable = false;
    request.given = args.Take("--given");
    if (std::optional<std::string> gender = args.Take("--gender"))
        in.english_gender = std::stoi(Choice("--gender", *gender, {"1", "2", "3"}));
    if (std::optional<std::string> limit = args.Take("--limit"))
        request.limit = static_cast<size_t>(WholeNumber("--limit", *limit, 1, 1000000));
    if (std::optional<std::string> seed = args.Take("--seed"))
        request.seed = static_cast<std::uint32_t>(WholeNumber("--seed", *seed, 0, UINT32_MAX));
    args.ExpectNothingLeft();
    return request;
}

// The names of the request through the core's one name check.
void CheckNames(Request& request, DbObject& db) {
    GenerationInputs& in = request.inputs;
    in.surname = CheckedName("--surname", NamePart::kSurname, request.surname, db);
    if (in.mode == GenerationMode::kEnglish)
        in.english_given =
            CheckedName("--given", NamePart::kGivenName, request.given.value_or(""), db);
    if (request.second)
        in.generation_char = {GenerationCharKind::kSecond,
                              CheckedName("--second", NamePart::kCharacter, *request.second, db),
                              ""};
    if (request.third)
        in.generation_char = {GenerationCharKind::kThird, "",
                              CheckedName("--third", NamePart::kCharacter, *request.third, db)};
}

void PrintNameRows(const std::vector<NameCandidate>& rows, size_t limit, bool json) {
    const auto& titles = NameCandidateColumnTitles();
    Json list = Json::array();
    if (!json) {
        for (int column = 0; column < 8; ++column)
            std::cout << (column ? "\t" : "") << GbkToUtf8(titles[column]);
        std::cout << "\t" << GbkToUtf8(SoundColumnTitle()) << "\t" << GbkToUtf8(SourceColumnTitle())
                  << "\n";
    }
    for (size_t i = 0; i < rows.size() && i < limit; ++i) {
        const NameCandidate& row = rows[i];
        if (json) {
            Json item = Json::object();
            item[GbkToUtf8(titles[0])] = row.number;
            item[GbkToUtf8(titles[1])] = GbkToUtf8(row.name);
            item[GbkToUtf8(titles[2])] = row.simplified_strokes;
            item[GbkToUtf8(titles[3])] = row.kangxi_strokes;
            item[GbkToUtf8(titles[4])] = GbkToUtf8(row.elements);
            item[GbkToUtf8(titles[5])] = row.grids;
            item[GbkToUtf8(titles[6])] = GbkToUtf8(row.talents);
            item[GbkToUtf8(titles[7])] = row.score;
            item[GbkToUtf8(SoundColumnTitle())] = SoundJson(row.sound);
            // 出处: the classical source, null for a name without one.
            item[GbkToUtf8(SourceColumnTitle())] =
                row.quality.source.empty() ? Json() : Json(GbkToUtf8(row.quality.source));
            list.push_back(item);
        } else {
            for (int column = 0; column < 8; ++column)
                std::cout << (column ? "\t" : "") << GbkToUtf8(ColumnText(row, column));
            std::cout << "\t" << GbkToUtf8(SoundColumnText(row.sound)) << "\t"
                      << GbkToUtf8(row.quality.source) << "\n";
        }
    }
    if (json) PrintJson(list);
}

void PrintEnglishRows(const std::vector<EnglishNameRow>& rows, size_t limit, bool json) {
    Json list = Json::array();
    if (!json) std::cout << "编号\t英文名\t中文读音\t相关含义\n";
    for (size_t i = 0; i < rows.size() && i < limit; ++i) {
        const EnglishNameRow& row = rows[i];
        if (json)
            list.push_back({{"编号", row.number},
                            {"英文名", GbkToUtf8(row.name)},
                            {"中文读音", GbkToUtf8(row.chinese_reading)},
                            {"相关含义", GbkToUtf8(row.meaning)}});
        else
            std::cout << row.number << "\t" << GbkToUtf8(row.name) << "\t"
                      << GbkToUtf8(row.chinese_reading) << "\t" << GbkToUtf8(row.meaning) << "\n";
    }
    if (json) PrintJson(list);
}

int RunGenerate(Invocation& invocation) {
    Request request = ReadRequest(invocation.args);
    DbObject db;
    if (!LoadDatabase(invocation, db)) return 1;
    CheckNames(request, db);
    const GenerationInputs& inputs = request.inputs;

    CliHost host(inputs);
    RunControl control;
    EngineOptions options;
    options.shuffle_seed = request.seed;
    GenerationEngine(db, host, control, options).Run();

    if (inputs.mode == GenerationMode::kClassic) {
        if (invocation.json)
            PrintJson({{"经典名字", GbkToUtf8(host.classic_text())}});
        else
            std::cout << GbkToUtf8(host.classic_text()) << "\n";
    } else if (inputs.mode == GenerationMode::kEnglish) {
        PrintEnglishRows(host.english_rows(), request.limit, invocation.json);
    } else {
        PrintNameRows(host.rows(*ScoredListOf(inputs.mode)), request.limit, invocation.json);
    }
    return 0;
}

const CommandRegistration kGenerate{"generate", kUsage, &RunGenerate};

}  // namespace
}  // namespace qinghe::cli
