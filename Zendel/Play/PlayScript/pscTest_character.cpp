/*
 * Fills a level with one mob for each character definition that passes a filter taken from the
 * world's name. Activation runs the base, derives the filter once, then walks the current
 * game-actor library and hands each match to the placing step, which creates the mob, requests its
 * streaming items and moves it to the grid's current place. The grid lives for one activation, so
 * the rows start afresh each time.
 */
#include "Play/PlayScript/pscTest_character.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoStreamingItem.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

#include <cstring>

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscTest_character, "Script_test_character", "PlayScript\\pscTest_character.h")

void pscTest_character::Grid::advance()
{
    position.x -= kColumnStep;
    // Between calls count stays in 0 to 19: the 20th character stands at x -4750, then x returns
    // to 0 and y grows by 500.
    if (++count == kRowLength)
    {
        count = 0;
        position.x = 0.0f;
        position.y += kRowStep;
    }
}

CommonCore::zdString pscTest_character::makeFilter(Zendel::zdiWorld* world)
{
    const char* name = world ? world->getName() : nullptr;
    CommonCore::zdString filter(name ? name : "");
    // Compared whole because the prefix removed below ends in an underscore: "test_character"
    // would survive as a filter. "test_character_orc.zle" loses its extension, then the prefix,
    // leaving "orc".
    if (filter == "test_character.zle")
        return CommonCore::zdString();
    CommonCore::zdStringUtil::removeExtension(filter);
    CommonCore::zdStringUtil::replaceAll(filter, "test_character_", "");
    return filter;
}

bool pscTest_character::passesFilter(const pliCharacter* character, const char* filter)
{
    if (!filter || !*filter)
        return true;
    const char* animationSet = character->animation->animSetFilename.get();
    // The match is case-sensitive and may fall anywhere in the name; a null name fails a non-empty
    // filter.
    return animationSet && std::strstr(animationSet, filter);
}

void pscTest_character::placeCharacter(Zendel::zdiWorld* world, const char* name, Grid& grid)
{
    if (pgmGAcMob* mob = pgmGAcMob::createMob(world, name, name, name))
    {
        mob->registerStreamingResources();
        gcoGameActor::StreamingItemArray list;
        gcoGameActor::StreamingItemArray items;
        mob->collectStreamingItems(list, items);
        for (const gcoGameActor::StreamingItemArray* each : {&list, &items})
            for (CommonCore::zdStreamingItem* item : *each)
            {
                // Every streaming item of the game is a gcoStreamingItem.
                auto* streaming = static_cast<gcoStreamingItem*>(item);
                streaming->setActive(true);
                streaming->requestLoad();
            }
        mob->setEnabled(true);
        if (pgmGCoMovementController* movement = mob->getMovementController())
            movement->teleportTo(grid.position);
    }
    grid.advance();
}

void pscTest_character::activate(Zendel::zdiWorld* world)
{
    pscLevel::activate(world);
    const gliGameActorLibrary* library = gliGameActorLibrary::getCurrent();
    if (!library)
        return;
    const CommonCore::zdString filter = makeFilter(world);
    Grid grid;
    const auto& definitions = library->gameActors.getArray();
    for (uint32_t i = 0; i < definitions.getCount(); ++i)
    {
        const gliGameActor* definition = definitions[i];
        // This kind check makes the static_cast below valid; skipped entries use up no grid place.
        if (!definition || !definition->isKindOf(pliCharacter::getStaticMetadata()))
            continue;
        const auto* character = static_cast<const pliCharacter*>(definition);
        if (passesFilter(character, filter.c_str()))
            placeCharacter(world, character->getTag(), grid);
    }
}
} // namespace ZendelGame
