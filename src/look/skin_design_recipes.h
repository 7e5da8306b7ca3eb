// The recipe of each design, one file each (skin_design_<name>.cpp).
#pragma once

#include "look/skin_design.h"

namespace qinghe::designs {

DesignRecipe Clear();
DesignRecipe Night();
DesignRecipe Paper();
DesignRecipe Contrast();
DesignRecipe Flat();
DesignRecipe Glossy();
DesignRecipe Card();

}  // namespace qinghe::designs
