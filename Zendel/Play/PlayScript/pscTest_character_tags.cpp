/*
 * Places one character for each entry of the loaded tags library, in the library's order and with
 * no name filter, using the placing step and grid of pscTest_character. Resource gathering walks
 * the same entries, so it covers the tags that activation places; with no library loaded it adds
 * nothing.
 */
#include "Play/PlayScript/pscTest_character_tags.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayMain/pmaTestCharacterTagsLibrary.h"
#include "Play/PlayScript/pscTest_character.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscTest_character_tags, "Script_test_character_tags", "PlayScript\\pscTest_character_tags.h")

namespace
{
// The character's own resources, its equipment left out.
constexpr int32_t kWithoutEquipment = 2;
} // namespace

void pscTest_character_tags::activate(Zendel::zdiWorld* world)
{
    pscLevel::activate(world);
    const pmaTestCharacterTagsLibrary* library = pmaTestCharacterTagsLibrary::getLoaded();
    if (!library)
        return;
    pscTest_character::Grid grid;
    // A tag listed twice takes two places, since duplicates are not removed.
    for (const pmaTestCharacterTag& entry : library->characters)
        pscTest_character::placeCharacter(world, entry.tag.get(), grid);
}

void pscTest_character_tags::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world)
{
    const pmaTestCharacterTagsLibrary* library = pmaTestCharacterTagsLibrary::getLoaded();
    if (!library)
        return;
    for (const pmaTestCharacterTag& entry : library->characters)
        pgmApplyCharacterTemplate(handler, entry.tag.get(), world, nullptr, kWithoutEquipment);
}
} // namespace ZendelGame
