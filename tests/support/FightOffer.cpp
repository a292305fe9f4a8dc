/*
 * Rewrites a character's fight offer from scratch: old FIGHT interactions are removed first, then
 * either the listing is dropped (negative team) or one new interaction is added and the character
 * enlisted. Calling it again with another team therefore replaces the offer instead of adding to
 * it.
 */
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/World/pliLibEInteractionType.h"

#include <gtest/gtest.h>

namespace ZendelTest
{
using namespace ZendelGame;

void offerFight(pgmGAcCharacter* character, int32_t team)
{
    ASSERT_NE(character, nullptr);
    pgmGCoInteractionController* interactions = character->getInteractionController();
    // With a negative team there is nothing to add, so a missing controller is left missing.
    if (!interactions && team >= 0)
    {
        interactions = gcoInstanceAs<pgmGCoInteractionController>(
            gcoGameObjectDefinition::createByNameWithArg("InteractionController", 0));
        ASSERT_NE(interactions, nullptr);
        interactions->setOwner(character);
        character->setInteractionController(interactions);
    }
    // Runs from the last index down, so a removal doesn't shift the entries still to be checked.
    // Without a controller it starts at -1 and does nothing.
    for (int32_t i = interactions ? interactions->getInteractionCount() - 1 : -1; i >= 0; --i)
        if (interactions->getInteraction(i)->getInteractionType() == pliLibEInteractionType_FIGHT)
            interactions->removeInteraction(i);
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (team < 0)
    {
        if (fights)
            fights->removeFightingCharacter(character);
        return;
    }
    // The controller can't be null here: for a team of 0 or more it existed or was made above.
    const int32_t index = interactions->addInteraction();
    ASSERT_GE(index, 0);
    pgmInteraction* fight = interactions->getInteraction(index);
    fight->applyPreset(pgmInteraction::PRESET_FIGHT);
    fight->setFightTeam(team);
    interactions->setFightOfferFlag(true);
    if (fights)
        fights->getInstanceData().enlist(character, team);
}
} // namespace ZendelTest
