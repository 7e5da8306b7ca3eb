// The models of the result lists, one per list, shared by the pages that
// show them and the window host that fills them.
#pragma once

#include <array>

#include "generation/generation_host.h"
#include "generation/ui/english_list_model.h"
#include "generation/ui/result_list_model.h"

namespace qinghe::ui {

struct GenerationLists {
    std::array<ResultListModel, 5> scored;  // by ResultList
    EnglishListModel english;

    ResultListModel& operator[](ResultList list) { return scored[static_cast<size_t>(list)]; }
};

}  // namespace qinghe::ui
