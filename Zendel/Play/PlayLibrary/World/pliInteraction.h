#pragma once
// pliInteraction: one interaction an actor offers: the key of its name, its
// kind, how it is validated, its fighting team, the slot it occupies, the ray-
// cast mode of its visibility test, the conditions that allow it, the commands
// it runs and its markers. Stored as 44-byte records one after another.

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/World/pliInteractionMarker.h"
#include "Play/PlayLibrary/Fights/pliLibEFightingTeam.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/World/pliLibEInteractValidationType.h"
#include "Play/PlayLibrary/World/pliLibEInteractionRaycastMode.h"
#include "Play/PlayLibrary/World/pliLibEInteractionSlot.h"
#include "Play/PlayLibrary/World/pliLibEInteractionType.h"

namespace ZendelGame
{
// "actionSet" holds a command set of the script commands; a file that puts a
// record of another kind there is refused.
#define pliInteraction_FIELDS(F)                                                                                       \
    F(4, publicName, zdLibString, Optional, "#EMPTY")                                                                  \
    F(8, interactionType, zdLibEnum<pliLibEInteractionType>, Optional, pliLibEInteractionType_GENERAL_NEAR)            \
    F(12, validationType, zdLibEnum<pliLibEInteractValidationType>, Optional,                                          \
      pliLibEInteractValidationType_NEED_CONFIRMATION)                                                                 \
    F(16, fightTeam, zdLibEnum<pliLibEFightingTeam>, Optional, pliLibEFightingTeam_ENEMY)                              \
    F(20, interactionSlot, zdLibEnum<pliLibEInteractionSlot>, Optional, pliLibEInteractionSlot_INTERACTION_DOWN)       \
    F(24, raycastMode, zdLibEnum<pliLibEInteractionRaycastMode>, Optional, pliLibEInteractionRaycastMode_EXCEPT_SELF)  \
    F(28, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)                                                   \
    F(32, actionSet, zdLibSubElementPtr<pliComAction_Set>)                                                             \
    F(36, markers, zdLibArray<pliInteractionMarker>)
ZD_LIB_VIRTUAL_TYPE(pliInteraction, 44);
struct pliInteraction : pliInteraction_Base
{
};
} // namespace ZendelGame
