#include "base/product_title.h"

#include "text/gbk_literal.h"

namespace qinghe {

const std::string& ProductTitle() {
    static const std::string title = "青禾宝宝取名"_gbk;
    return title;
}

}  // namespace qinghe
