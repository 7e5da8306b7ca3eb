#include "command.h"

#include <iostream>

#include "base/run_directory.h"
#include "db/name_database_loader.h"
#include "text/gbk.h"

namespace qinghe::cli {
namespace {

std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}

}  // namespace

CommandRegistration::CommandRegistration(std::string name, std::string usage,
                                         int (*run)(Invocation&)) {
    Table().push_back({std::move(name), std::move(usage), run});
}

const std::vector<Command>& Commands() {
    return Table();
}

void StderrMessenger::ShowMessage(const std::string& text, const std::string& title, MessageIcon) {
    std::cerr << "[" << GbkToUtf8(title) << "] " << GbkToUtf8(text) << std::endl;
}

bool LoadDatabase(const Invocation& invocation, DbObject& db) {
    StderrMessenger messenger;
    return LoadNameDatabase(db,
                            invocation.database.empty() ? NameDatabasePath() : invocation.database,
                            messenger)
        .ok();
}

void PrintJson(const Json& value) {
    std::cout << value.dump(2) << std::endl;
}

}  // namespace qinghe::cli
