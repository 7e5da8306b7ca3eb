#include "classic_texts.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "source_files.h"
#include "tang_poem_source.h"

namespace namedata {
namespace {

using Json = nlohmann::json;

// One passage as the source holds it, before its text is made simplified.
struct RawPassage {
    std::string book, author;
    std::vector<std::string> paragraphs;
};

class PassageSink {
  public:
    PassageSink(const PoemText& text, const std::function<void(const ClassicPassage&)>& take,
                ClassicTextCounts& counts)
        : text_(text), take_(take), counts_(counts) {}

    // `book` and `author` are converted like a poem's title and poet;
    // `book_done` marks a book already simplified by the caller.
    void Take(ClassicGroup group, const RawPassage& raw, bool book_done = false) {
        std::optional<std::string> body = text_.Body(raw.paragraphs);
        std::optional<std::string> book = book_done ? raw.book : text_.Title(raw.book);
        std::optional<std::string> author = raw.author.empty() ? "" : Author(raw.author);
        if (!body || !book || !author || body->empty()) {
            ++counts_.left_out;
            return;
        }
        Emit({group, std::move(*book), std::move(*author), std::move(*body)});
    }

    void Emit(const ClassicPassage& passage) {
        ++counts_.passages[static_cast<size_t>(passage.group)];
        take_(passage);
    }

    std::optional<std::string> Author(const std::string& name) {
        auto found = authors_.find(name);
        if (found == authors_.end()) found = authors_.emplace(name, text_.Author(name)).first;
        return found->second;
    }

  private:
    const PoemText& text_;
    const std::function<void(const ClassicPassage&)>& take_;
    ClassicTextCounts& counts_;
    std::map<std::string, std::optional<std::string>> authors_;  // each poet converted once
};

Json ReadJson(const std::filesystem::path& file) {
    try {
        return Json::parse(ReadTextFile(file));
    } catch (const Json::exception& error) {
        throw BuildError(file.string() + ": not the expected JSON (" + error.what() + ")");
    }
}

std::vector<std::string> Strings(const Json& value) {
    std::vector<std::string> out;
    for (const auto& item : value)
        out.push_back(item.get<std::string>());
    return out;
}

// Runs `read` over a file's JSON, naming the file when a field is missing.
template <typename Read>
void ReadEntries(const std::filesystem::path& file, Read read) {
    Json json = ReadJson(file);
    try {
        read(json);
    } catch (const Json::exception& error) {
        throw BuildError(file.string() + ": not the expected passages (" + error.what() + ")");
    }
}

// 国风 poems are cited by their state (诗经·周南·关雎), the others by their
// part (诗经·小雅·鹿鸣, 诗经·周颂·清庙).
void ReadShijing(const std::filesystem::path& dist, PassageSink& sink) {
    ReadEntries(dist / "shijing" / "shijing.json", [&](const Json& list) {
        for (const Json& poem : list) {
            std::string chapter = poem.at("chapter").get<std::string>();
            std::string part = chapter == "国风" ? poem.at("section").get<std::string>() : chapter;
            sink.Take(ClassicGroup::kShijing,
                      {"诗经·" + part + "·" + poem.at("title").get<std::string>(), "",
                       Strings(poem.at("content"))});
        }
    });
}

void ReadChuci(const std::filesystem::path& dist, PassageSink& sink) {
    ReadEntries(dist / "chuci" / "chuci.json", [&](const Json& list) {
        for (const Json& poem : list) {
            std::string title = poem.at("title").get<std::string>();
            std::string section = poem.at("section").get<std::string>();
            std::string book = "楚辞·" + (section == title ? title : section + "·" + title);
            sink.Take(ClassicGroup::kChuci, {book, "", Strings(poem.at("content"))});
        }
    });
}

// The Tang poets with a poem taught at school or in 唐诗三百首.
std::set<std::string> FamousTangPoets(const PoemCollection& tang) {
    std::set<std::string> poets;
    for (const PoemRow& poem : tang.poems)
        if (poem.fame <= 1) poets.insert(poem.author);
    return poets;
}

void EmitTang(const PoemCollection& tang, const std::set<std::string>& famous, bool want_famous,
              PassageSink& sink) {
    const ClassicGroup group = want_famous ? ClassicGroup::kTangFamous : ClassicGroup::kTangOther;
    for (const PoemRow& poem : tang.poems)
        if ((famous.count(poem.author) != 0) == want_famous)
            sink.Emit({group, poem.title, poem.author, poem.body});
}

// 宋词 by the poets of 宋词三百首, then the others, each in source order.
void ReadSongCi(const std::filesystem::path& dist, PassageSink& sink) {
    const std::filesystem::path folder = dist / "songci";
    std::set<std::string> famous;
    ReadEntries(folder / "宋词三百首.json", [&](const Json& list) {
        for (const Json& ci : list)
            famous.insert(ci.at("author").get<std::string>());
    });
    std::vector<RawPassage> first, later;
    for (const std::filesystem::path& file : NumberedJsonFiles(folder, "ci.song.", 1000))
        ReadEntries(file, [&](const Json& list) {
            for (const Json& ci : list) {
                RawPassage raw{ci.at("rhythmic").get<std::string>(),
                               ci.at("author").get<std::string>(), Strings(ci.at("paragraphs"))};
                (famous.count(raw.author) ? first : later).push_back(std::move(raw));
            }
        });
    for (const RawPassage& raw : first)
        sink.Take(ClassicGroup::kSongCiFamous, raw);
    for (const RawPassage& raw : later)
        sink.Take(ClassicGroup::kSongCiOther, raw);
}

// 大学, 中庸, 论语 (by its books, 学而 …), 孟子 (梁惠王上 …).
void ReadSishu(const std::filesystem::path& dist, PassageSink& sink) {
    const std::filesystem::path folder = dist / "sishuwujing";
    for (const char* file : {"daxue.json", "zhongyong.json"})
        ReadEntries(folder / file, [&](const Json& book) {
            sink.Take(ClassicGroup::kSishu,
                      {book.at("chapter").get<std::string>(), "", Strings(book.at("paragraphs"))});
        });
    auto books = [&](const std::filesystem::path& file, const std::string& name) {
        ReadEntries(file, [&](const Json& list) {
            for (const Json& chapter : list) {
                std::string title = chapter.at("chapter").get<std::string>();
                if (title.size() > 3 && title.compare(title.size() - 3, 3, "篇") == 0)
                    title.resize(title.size() - 3);
                sink.Take(ClassicGroup::kSishu,
                          {name + "·" + title, "", Strings(chapter.at("paragraphs"))});
            }
        });
    };
    books(dist / "lunyu" / "lunyu.json", "论语");
    books(folder / "mengzi.json", "孟子");
}

// The Song poems, read file by file: they are the largest part.
void ReadSongShi(const std::filesystem::path& dist, PassageSink& sink) {
    for (const std::filesystem::path& file :
         NumberedJsonFiles(dist / "quantangshi", "poet.song.", 1000)) {
        std::vector<SourcePoem> poems;
        ReadPoemFile(file, poems);
        for (SourcePoem& poem : poems)
            sink.Take(ClassicGroup::kSongShi,
                      {std::move(poem.title), std::move(poem.author), std::move(poem.paragraphs)});
    }
}

}  // namespace

ClassicTextCounts ForEachClassicPassage(const std::filesystem::path& dist,
                                        const PoemCollection& tang, const PoemText& text,
                                        const std::function<void(const ClassicPassage&)>& take) {
    ClassicTextCounts counts;
    PassageSink sink(text, take, counts);
    const std::set<std::string> famous = FamousTangPoets(tang);
    ReadShijing(dist, sink);
    ReadChuci(dist, sink);
    EmitTang(tang, famous, true, sink);
    ReadSongCi(dist, sink);
    ReadSishu(dist, sink);
    EmitTang(tang, famous, false, sink);
    ReadSongShi(dist, sink);
    return counts;
}

}  // namespace namedata
