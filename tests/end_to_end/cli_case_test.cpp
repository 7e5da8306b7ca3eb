// qinghe-cli end to end, one table of cases (cli_cases.json): arguments, the
// exit code, texts the output must hold. Every command and all seven modes
// run on the real name database; every bad argument and every bad database
// file gets its one line. A case may use these placeholders in its arguments
// and texts:
//   {file:missing} {file:folder} {file:empty} {file:random} {file:truncated}
//   {file:unreadable} {file:other}  bad name-database files made for the test
//   {repeat:TEXT:N}                 TEXT N times (a surname of 120 KB)
//   {hex:E69D8EFF}                  raw bytes, for text that is no UTF-8
//   {file:page.html}                any other name: a path in the case's folder
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/file_descriptor.h"
#include "db/db_object.h"
#include "support/temp_dir.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

using Json = nlohmann::json;

struct CliCase {
    std::string name;
    Json entry;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const CliCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<CliCase> LoadCases() {
    std::ifstream in(QINGHE_CLI_CASES);
    const Json table =
        Json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    std::vector<CliCase> cases;
    if (!table.is_array()) return {{"table_is_unreadable", Json::object()}};
    for (const Json& entry : table)
        cases.push_back({entry.value("name", "unnamed"), entry});
    return cases;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The bad name-database files, made once per case in its own folder.
class BadFiles {
  public:
    BadFiles() {
        std::filesystem::permissions(dir_.path(), std::filesystem::perms::all);
        std::filesystem::create_directory(Path("folder"));
        std::ofstream(Path("empty"));
        std::ofstream(Path("random"), std::ios::binary) << std::string(8192, '\x5A') << "noise";
        const std::string real = ReadFile(QINGHE_NAMEDATA_DB);
        std::ofstream(Path("truncated"), std::ios::binary) << real.substr(0, real.size() / 2);
        std::ofstream(Path("unreadable"), std::ios::binary) << real;
        std::filesystem::permissions(Path("unreadable"), std::filesystem::perms::none);
        DbObject other(TextBorder::kUtf8);
        other.Open(Path("other"), true);
        other.Execute(
            "create table notes (id integer, text varchar(100));"
            "insert into notes values (1, 'shopping list')");
    }
    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    const std::filesystem::path& dir() const { return dir_.path(); }

  private:
    test::TempDir dir_;
};

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Replaces every {kind:value} of the text.
std::string Expand(const std::string& text, const BadFiles& files) {
    static const std::regex kPlaceholder(R"(\{(file|repeat|hex):([^}]*)\})");
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out += text.substr(last, static_cast<size_t>(m.position()) - last);
        const std::string kind = m[1], value = m[2];
        if (kind == "file") {
            out += files.Path(value).string();
        } else if (kind == "hex") {
            out += FromHex(value);
        } else {
            const size_t colon = value.rfind(':');
            const std::string piece = value.substr(0, colon);
            for (int i = std::stoi(value.substr(colon + 1)); i > 0; --i)
                out += piece;
        }
        last = static_cast<size_t>(m.position() + m.length());
    }
    return out + text.substr(last);
}

struct Outcome {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs qinghe-cli with its output in files. Reading permissions do not stop
// root, so as root the program runs as "nobody" (exit code 126 when it
// cannot start so).
Outcome RunCli(const std::vector<std::string>& args, const std::filesystem::path& dir,
               bool unprivileged) {
    const auto out_file = dir / "stdout", err_file = dir / "stderr";
    FileDescriptor out(::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    FileDescriptor err(::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    std::vector<char*> argv{const_cast<char*>(QINGHE_CLI)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        if (dup2(out.get(), 1) < 0 || dup2(err.get(), 2) < 0) _exit(126);
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(126);
        execv(QINGHE_CLI, argv.data());
        _exit(126);
    }
    out.Close();
    err.Close();
    // No case takes long; one that hangs is ended rather than waited for.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Outcome outcome;
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFile(out_file);
    outcome.err = ReadFile(err_file);
    return outcome;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class CliCaseTest : public testing::TestWithParam<CliCase> {};

TEST_P(CliCaseTest, Behaves) {
    const Json& entry = GetParam().entry;
    ASSERT_TRUE(entry.contains("args")) << "the case table could not be read";
    BadFiles files;
    std::vector<std::string> args;
    for (const Json& arg : entry["args"])
        args.push_back(Expand(arg.get<std::string>(), files));
    const bool unprivileged = entry.value("unprivileged", false);
    const Outcome run = RunCli(args, files.dir(), unprivileged);
    if (unprivileged && run.exit_code == 126) GTEST_SKIP() << "qinghe-cli cannot run as nobody";
    const std::string both = run.out + run.err;
    const auto out_lines = Lines(run.out);

    EXPECT_EQ(run.exit_code, entry["exit"].get<int>()) << both;
    for (const Json& text : entry.value("holds", Json::array()))
        EXPECT_NE(both.find(Expand(text.get<std::string>(), files)), std::string::npos)
            << "missing: " << text << "\n"
            << both;
    for (const Json& text : entry.value("lacks", Json::array()))
        EXPECT_EQ(both.find(Expand(text.get<std::string>(), files)), std::string::npos)
            << "present: " << text << "\n"
            << both;
    if (entry.contains("stdout_lines")) {
        EXPECT_EQ(out_lines.size(), entry["stdout_lines"].get<size_t>()) << run.out;
    }
    if (entry.contains("some_line")) {
        const Json& patterns = entry["some_line"];
        for (const Json& text : patterns.is_array() ? patterns : Json::array({patterns})) {
            const std::regex pattern(text.get<std::string>());
            EXPECT_TRUE(std::any_of(out_lines.begin(), out_lines.end(),
                                    [&](auto& line) { return std::regex_search(line, pattern); }))
                << "no line matches " << text << "\n"
                << run.out.substr(0, 2000);
        }
    }
    if (entry.contains("counts_equal")) {
        // As many stdout lines match the one pattern as the other: every
        // listed name has its sound, say.
        std::vector<long> counts;
        for (const Json& text : entry["counts_equal"]) {
            const std::regex pattern(text.get<std::string>());
            counts.push_back(std::count_if(out_lines.begin(), out_lines.end(), [&](auto& line) {
                return std::regex_search(line, pattern);
            }));
        }
        ASSERT_EQ(counts.size(), 2u);
        EXPECT_GT(counts[0], 0);
        EXPECT_EQ(counts[0], counts[1]) << entry["counts_equal"];
    }
    if (entry.contains("writes")) {
        const Json& writes = entry["writes"];
        const std::string written = ReadFile(Expand(writes["file"], files));
        EXPECT_NE(GbkToUtf8(written).find(writes["gbk_holds"].get<std::string>()),
                  std::string::npos)
            << written.substr(0, 500);
    }
    if (entry.contains("no_line")) {
        const std::regex pattern(entry["no_line"].get<std::string>());
        for (const std::string& line : out_lines)
            EXPECT_FALSE(std::regex_search(line, pattern)) << line;
    }
    if (entry.contains("count")) {
        const Json& count = entry["count"];
        const std::string text = count["text"];
        const auto n = std::count_if(out_lines.begin(), out_lines.end(), [&](auto& line) {
            return line.find(text) != std::string::npos;
        });
        EXPECT_GE(n, count["min"].get<long>()) << text;
        EXPECT_LE(n, count["max"].get<long>()) << text;
    }
    // Every refusal is one line on stderr and prints nothing else.
    if (run.exit_code != 0 && entry.value("one_line", true)) {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CliCaseTest, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<CliCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace qinghe
