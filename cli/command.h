// The command table of qinghe-cli: each command file registers one verb.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "arguments.h"
#include "base/messenger.h"
#include "db/db_object.h"

namespace qinghe::cli {

using Json = nlohmann::ordered_json;

// What a command gets: its own arguments (UTF-8, options included) and the
// shared options.
struct Invocation {
    Arguments args;
    bool json = false;
    std::filesystem::path database;  // --db, else the run directory's data/namedata.db
};

// A command returns its exit code: 0 done, 1 the answer is "no" or the name
// database could not be loaded. Bad arguments are thrown as ArgumentError
// and end with exit code 2.
struct Command {
    std::string name;
    std::string usage;
    int (*run)(Invocation&);
};

// Declared once per command file at namespace scope:
//     const CommandRegistration kLookup{"lookup", "lookup 字", &RunLookup};
struct CommandRegistration {
    CommandRegistration(std::string name, std::string usage, int (*run)(Invocation&));
};

const std::vector<Command>& Commands();

// Message boxes become lines on stderr: "[title] text".
class StderrMessenger : public Messenger {
  public:
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
};

// Loads the name database the way the program does. False when it could not
// be loaded; the one message saying why is then on stderr.
bool LoadDatabase(const Invocation& invocation, DbObject& db);

// Prints JSON or text to stdout.
void PrintJson(const Json& value);

}  // namespace qinghe::cli
