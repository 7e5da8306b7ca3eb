#include "reports/name_report.h"

#include "reports/dictionary_pages.h"
#include "reports/name_page.h"
#include "text/split_characters.h"

namespace qinghe {

NameReport WriteNameReport(DbObject& db, std::string_view surname, std::string_view given,
                           const OutputFolders& folders) {
    NameReport report;
    report.analysis = AnalyseName(db, surname, given);
    report.pages[0] = WriteNamePage(report.analysis, folders).value_or(std::filesystem::path());

    std::string full_name(surname);
    full_name += given;
    report.characters = SplitCharacters(full_name);
    if (report.characters.size() > 4) report.characters.resize(4);
    for (size_t i = 0; i < report.characters.size(); ++i)
        report.pages[i + 1] =
            WriteCharPage(db, report.characters[i], static_cast<int>(i + 1), folders)
                .value_or(std::filesystem::path());
    report.pages[5] = WriteSurnamePage(db, surname, folders).value_or(std::filesystem::path());
    return report;
}

}  // namespace qinghe
