#pragma once
// pliDescriptionValueCharacteristics: a description value of the
// characteristics screens, read off the player of the evaluation context: its
// life and concentration, whether the quest that unlocks a feat succeeded,
// and the reputation factions' texts. The screens also read linkedQuest,
// parentFeat and cost of a line's first value.

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionCharacteristicsType.h"

namespace ZendelGame
{
class gcoGameObject;

#define pliDescriptionValueCharacteristics_FIELDS(F)                                                                   \
    F(12, type, zdLibEnum<pliLibEDecriptionCharacteristicsType>, Required)                                             \
    F(16, linkedQuest, zdLibString, Optional, "")                                                                      \
    F(20, parentFeat, zdLibString, Optional, "")                                                                       \
    F(24, cost, zdLibInt, Optional, 1)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueCharacteristics, pliDescriptionValueBase, 28);
struct pliDescriptionValueCharacteristics : pliDescriptionValueCharacteristics_Base
{
    // The kind's computation: no value without a player in the context,
    // else computeForPlayer.
    static void compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult* result);
    // The value for that player (a character): 0 in the definition's unit,
    // then by type its life or concentration (current or maximum, from its
    // character state when it has one), its feat text, or a faction's text.
    static void computeForPlayer(const pliDescriptionValueCharacteristics& definition, gcoGameObject* player,
                                 pliDescriptionValueResult* result);
    // "#GUI_CHARACS_FEATS_UNLOCKED" when the quest succeeded in the quest log
    // of the player's world, else "#GUI_CHARACS_FEATS_UNLOCKABLE"; unit TEXT.
    static void getFeatText(gcoGameObject* player, const char* questName, pliDescriptionValueResult* result);
};
} // namespace ZendelGame
