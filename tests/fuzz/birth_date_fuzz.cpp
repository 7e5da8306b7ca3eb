// The birth-chart date on any text: the four texts of the date boxes, or
// the command line's --date and --hour. Pieces are separated by "|"; a first
// piece with a "-" is read as --date. A date that is accepted is charted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arguments.h"
#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"
#include "date_argument.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qinghe;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t bar = input.find('|', start);
        pieces.push_back(input.substr(start, bar - start));
        if (bar == std::string::npos || pieces.size() == 4) break;
        start = bar + 1;
    }
    pieces.resize(4);

    BirthDateTexts texts{pieces[0], pieces[1], pieces[2], pieces[3]};
    if (pieces[0].find('-') != std::string::npos) {
        try {
            texts = cli::DateArgument(pieces[0], pieces[1]);
        } catch (const cli::ArgumentError& error) {
            FUZZ_CHECK(std::string(error.what()).find('\n') == std::string::npos);
            return 0;
        }
    }
    const BirthMomentReading reading = ReadBirthMoment(texts);
    FUZZ_CHECK(reading.moment.has_value() == reading.refusal.empty());
    if (reading.moment) {
        const BirthChart chart = ComputeBirthChart(texts, *reading.moment);
        FUZZ_CHECK(!chart.report.empty());
    }
    return 0;
}
