/*
 * Computes the values of the characteristics screens for one player. compute takes the player from
 * the context and passes it to computeForPlayer, which chooses by type: life and concentration
 * come from the character state, feats from the quest controller through getFeatText, and factions
 * from a fixed table. Numbers keep the unit already in the result, while texts fill m_text and
 * switch the unit to TEXT.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCharacteristics.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueCharacteristics, "charac")

namespace
{
pliDescriptionValueKind s_descriptionValueCharacteristicsKind(pliDescriptionValueCharacteristics::getStaticMetadata(),
                                                              &pliDescriptionValueCharacteristics::compute);

// The factions' texts, from TECHNOMANS on.
constexpr const char* kFactionTexts[] = {
    "TEMP: #GUI_CHARAC_REPUT_HATRED", "TEMP: #GUI_CHARAC_REPUT_MODERATE", "TEMP: #GUI_CHARAC_REPUT_FEAR",
    "TEMP: #GUI_CHARAC_REPUT_LOVE",   "TEMP: #GUI_CHARAC_REPUT_RESPECT",
};
} // namespace

void pliDescriptionValueCharacteristics::compute(const pliDescriptionValueBase* definition,
                                                 const pliConditionContext& context, pliDescriptionValueResult* result)
{
    // A definition of another kind leaves the result as the caller prepared it.
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    gcoGameObject* player = context.findPlayer();
    if (!player)
    {
        // A missing player gives no value at all, whereas a player without a character state gives
        // 0 for life and concentration.
        result->setNoValue();
        return;
    }
    computeForPlayer(*static_cast<const pliDescriptionValueCharacteristics*>(definition), player, result);
}

void pliDescriptionValueCharacteristics::computeForPlayer(const pliDescriptionValueCharacteristics& definition,
                                                          gcoGameObject* player, pliDescriptionValueResult* result)
{
    if (!result)
        return;
    // Set here as well for callers that come in directly, without the reset in
    // pliDescriptionValueBase::compute. A type that matches none of the cases below keeps this 0.
    result->m_value = 0.0f;
    const pgmGAcCharacter* character = gcoInstanceAs<pgmGAcCharacter>(player);
    // May be null; only the four numeric cases read it, so the feat and faction texts do not
    // depend on a character state.
    const pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    const int32_t type = definition.type.m_value;
    switch (type)
    {
    case pliLibEDecriptionCharacteristicsType_LIFE_CURRENT:
        result->m_value = state ? state->getLife() : 0.0f;
        return;
    case pliLibEDecriptionCharacteristicsType_LIFE_MAX:
        result->m_value = state ? state->getLifeMax() : 0.0f;
        return;
    // The FLUID types show the state's concentration.
    case pliLibEDecriptionCharacteristicsType_FLUID_CURRENT:
        result->m_value = state ? state->getConcentration() : 0.0f;
        return;
    case pliLibEDecriptionCharacteristicsType_FLUID_MAX:
        result->m_value = state ? state->getConcentrationMax() : 0.0f;
        return;
    default:
        break;
    }
    // The test is by range, so the order of the enum matters: a type inserted between LOOT_1 and
    // KARMA_VBAD is treated as a feat.
    if (type >= pliLibEDecriptionCharacteristicsType_LOOT_1 && type <= pliLibEDecriptionCharacteristicsType_KARMA_VBAD)
        getFeatText(player, definition.linkedQuest.get(), result);
    else if (type >= pliLibEDecriptionCharacteristicsType_TECHNOMANS &&
             type <= pliLibEDecriptionCharacteristicsType_WHATEVER)
    {
        // The index is the distance from TECHNOMANS, which itself takes entry 0, the next type
        // entry 1. The table has five texts, so the types up to WHATEVER must not number more than
        // five.
        result->m_text = kFactionTexts[type - pliLibEDecriptionCharacteristicsType_TECHNOMANS];
        result->m_unit = pliLibEDecriptionValueUnit_TEXT;
    }
}

void pliDescriptionValueCharacteristics::getFeatText(gcoGameObject* player, const char* questName,
                                                     pliDescriptionValueResult* result)
{
    if (!result)
        return;
    const gcoGameLevelObject* placed = gcoInstanceAs<gcoGameLevelObject>(player);
    // Each step may come out null: a player that is no level object, a world without a game state,
    // or a state without a quest controller. All of them end in the unlockable text, just like a
    // quest that has not succeeded.
    pgmGAcGameState* gameState = placed ? pgmGAcGameState::findInWorld(placed->getWorld()) : nullptr;
    const pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    // SUCCESS alone unlocks the feat; a quest in another state still reads as unlockable.
    const bool unlocked = quests && quests->getQuestState(questName) == pliLibEQuestState_SUCCESS;
    result->m_text = unlocked ? "#GUI_CHARACS_FEATS_UNLOCKED" : "#GUI_CHARACS_FEATS_UNLOCKABLE";
    result->m_unit = pliLibEDecriptionValueUnit_TEXT;
}
} // namespace ZendelGame
