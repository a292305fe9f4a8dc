/*
 * Defines the recipe type and narrows library items to it; findRecipe passes its lookup through
 * fromItem.
 */
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"

#include "Play/PlayLibrary/Items/pliItemLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftRecipeItem, "recipe")

const pliCraftRecipeItem* pliCraftRecipeItem::fromItem(const pliItemDesc* item)
{
    // static_cast checks nothing at run time, so isKindOf must come first.
    return item && item->isKindOf(getStaticMetadata()) ? static_cast<const pliCraftRecipeItem*>(item) : nullptr;
}

const pliCraftRecipeItem* pliCraftRecipeItem::findRecipe(const char* id)
{
    return fromItem(pliItemLibrary::findItem(id));
}
} // namespace ZendelGame
