#include "look/skin_design.h"

#include <array>

#include "look/skin_design_recipes.h"

namespace qinghe {

const DesignRecipe& RecipeOf(SkinDesign design) {
    static const std::array<DesignRecipe, kSkinDesignCount> recipes = {
        designs::Clear(), designs::Night(),  designs::Paper(), designs::Contrast(),
        designs::Flat(),  designs::Glossy(), designs::Card()};
    return recipes[static_cast<std::size_t>(design)];
}

}  // namespace qinghe
