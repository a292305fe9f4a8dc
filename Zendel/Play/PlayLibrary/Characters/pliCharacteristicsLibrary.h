#pragma once
// pliCharacteristicsLibrary: the root record of the characteristics library
// ("library_characteristics.zli"), the layout of the character-sheet pages:
// one page per category, by position (attributes, feats, reputation).
// The library manager makes the loaded root the current instance of this
// type; the lookups read that instance, so with no library loaded every count
// is 0 and every lookup null. Records found point into the library image and
// are valid until the library is reloaded. The lookups allocate nothing and
// report nothing.

#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsMainEntry.h"
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsType.h"

namespace ZendelGame
{
#define pliCharacteristicsLibrary_FIELDS(F) F(0, types, zdLibArray<pliLibraryCharacteristicsType>)
ZD_LIB_PLAIN_TYPE(pliCharacteristicsLibrary, 8);
struct pliCharacteristicsLibrary : pliCharacteristicsLibrary_Base
{
    // The characteristics library now loaded, or null.
    static pliCharacteristicsLibrary* getLoaded();

    // The number of blocks on the page of a category: 0 for no category (3),
    // for a category that is not a page of the library, or with no library.
    static uint32_t getBlockCount(int32_t category);
    // The block at `index` on the page of a category, or null (no category,
    // no such page, an index not below the block count, no library).
    static pliLibraryCharacteristicsBlock* getBlock(int32_t category, uint32_t index);

    // The number of sub-blocks of a block; 0 for null.
    static uint32_t getSubBlockCount(const pliLibraryCharacteristicsBlock* block);
    // The sub-block at `index` of a block, or null (null block, index not
    // below the sub-block count).
    static pliLibraryCharacteristicsSubBlock* getSubBlock(const pliLibraryCharacteristicsBlock* block, uint32_t index);

    // The first sub-block of the feats page (blocks in order, then their
    // sub-blocks in order) whose main entry's text equals `text` byte for
    // byte; null for a null text, when none matches, or with no library.
    // Sub-blocks without a main entry or whose entry has no text never match.
    static pliLibraryCharacteristicsSubBlock* findFeatSubBlock(const char* text);

    // The page at the index of a category, or null for no category (3), a
    // negative value or an index beyond the pages.
    const pliLibraryCharacteristicsType* getType(int32_t category) const;
};
} // namespace ZendelGame
