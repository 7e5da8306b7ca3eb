// qinghe-cli: the naming core without a window. UTF-8 on the terminal.
// Exit codes: 0 done; 1 the answer is "no" (a character not in the table,
// say) or the name database could not be loaded; 2 bad arguments.
#include <algorithm>
#include <iostream>

#include "arguments.h"
#include "command.h"

namespace qinghe::cli {
namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: qinghe-cli <command> [arguments] [--json] [--db namedata.db]\n\n";
    std::vector<Command> commands = Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& command : commands)
        out << "  qinghe-cli " << command.usage << "\n";
    out << "  qinghe-cli help   (also --help; qinghe-cli <command> --help)\n\n"
           "exit codes: 0 done, 1 not found or no name database, 2 bad arguments\n";
}

const Command* FindCommand(const std::string& name) {
    for (const Command& command : Commands())
        if (command.name == name) return &command;
    return nullptr;
}

bool IsHelp(const std::string& arg) {
    return arg == "help" || arg == "--help" || arg == "-h";
}

int Run(std::vector<std::string> raw) {
    if (raw.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    std::string verb = raw.front();
    raw.erase(raw.begin());
    if (IsHelp(verb)) {
        const Command* command = raw.empty() ? nullptr : FindCommand(raw.front());
        if (command != nullptr)
            std::cout << "usage: qinghe-cli " << command->usage << "\n";
        else
            PrintUsage(std::cout);
        return 0;
    }
    if (verb == "--bench") verb = "bench";
    const Command* command = FindCommand(verb);
    if (command == nullptr)
        throw ArgumentError("unknown command " + Shown(verb) +
                            " (the command comes first; qinghe-cli help lists them)");

    Invocation invocation{Arguments(std::move(raw)), false, {}};
    if (invocation.args.TakeFlag("--help") || invocation.args.TakeFlag("-h")) {
        std::cout << "usage: qinghe-cli " << command->usage << "\n";
        return 0;
    }
    invocation.json = invocation.args.TakeFlag("--json");
    if (std::optional<std::string> database = invocation.args.Take("--db")) {
        if (database->empty()) throw ArgumentError("--db takes the path of a namedata.db file");
        invocation.database = *database;
    }
    return command->run(invocation);
}

}  // namespace
}  // namespace qinghe::cli

int main(int argc, char** argv) {
    try {
        return qinghe::cli::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const qinghe::cli::ArgumentError& error) {
        std::cerr << "qinghe-cli: " << error.what() << std::endl;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "qinghe-cli: " << error.what() << std::endl;
        return 1;
    }
}
