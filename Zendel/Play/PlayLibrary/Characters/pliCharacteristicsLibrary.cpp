/*
 * Answers lookups in the character-sheet layout, going from the loaded root to a page, its blocks
 * and their sub-blocks. The static lookups by category fetch the current root on each call and
 * pass through getType, which decides whether a category has a page. A missing step yields null or
 * 0, so callers can chain the lookups without testing each result.
 */
#include "Play/PlayLibrary/Characters/pliCharacteristicsLibrary.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharacteristicsLibrary, "pliCharacteristicsLibrary")

pliCharacteristicsLibrary* pliCharacteristicsLibrary::getLoaded()
{
    return static_cast<pliCharacteristicsLibrary*>(getStaticMetadata()->getCurrentInstance());
}

const pliLibraryCharacteristicsType* pliCharacteristicsLibrary::getType(int32_t category) const
{
    // "No category" is never a page, even in a library that holds more pages
    // than there are categories; a negative value is no index.
    if (category < 0 || category == pliCharacteristicsEntryTypesDict_NONE)
        return nullptr;
    return types.at(static_cast<uint32_t>(category));
}

// Shares its page lookup with getBlock, so indices from 0 to the count minus 1 are the ones
// getBlock accepts.
uint32_t pliCharacteristicsLibrary::getBlockCount(int32_t category)
{
    const pliCharacteristicsLibrary* library = getLoaded();
    const pliLibraryCharacteristicsType* type = library ? library->getType(category) : nullptr;
    return type ? type->blocks.getCount() : 0;
}

pliLibraryCharacteristicsBlock* pliCharacteristicsLibrary::getBlock(int32_t category, uint32_t index)
{
    const pliCharacteristicsLibrary* library = getLoaded();
    const pliLibraryCharacteristicsType* type = library ? library->getType(category) : nullptr;
    return type ? type->blocks.at(index) : nullptr;
}

// Works on the block passed in and not on the loaded root, so a block obtained before a reload
// must not be used here.
uint32_t pliCharacteristicsLibrary::getSubBlockCount(const pliLibraryCharacteristicsBlock* block)
{
    return block ? block->subBlocks.getCount() : 0;
}

pliLibraryCharacteristicsSubBlock* pliCharacteristicsLibrary::getSubBlock(const pliLibraryCharacteristicsBlock* block,
                                                                          uint32_t index)
{
    return block ? block->subBlocks.at(index) : nullptr;
}

// Scans linearly and returns at the first match, so where two sub-blocks share a text the earlier
// one hides the later.
pliLibraryCharacteristicsSubBlock* pliCharacteristicsLibrary::findFeatSubBlock(const char* text)
{
    const pliCharacteristicsLibrary* library = getLoaded();
    // A missing library, a null text and a missing feats page all end as null here, so one test
    // covers the three.
    const pliLibraryCharacteristicsType* feats =
        library && text ? library->getType(pliCharacteristicsEntryTypesDict_FEATS) : nullptr;
    if (!feats)
        return nullptr;
    for (pliLibraryCharacteristicsBlock& block : feats->blocks)
    {
        for (pliLibraryCharacteristicsSubBlock& subBlock : block.subBlocks)
        {
            const pliDescriptionLine* line = subBlock.mainEntry.get();
            // The entry and its text can each be absent; both must be ruled out before strcmp,
            // which needs two real strings.
            const char* name = line ? line->text.get() : nullptr;
            if (name && std::strcmp(name, text) == 0)
                return &subBlock;
        }
    }
    return nullptr;
}
} // namespace ZendelGame
