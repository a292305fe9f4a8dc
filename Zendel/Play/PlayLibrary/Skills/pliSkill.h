#pragma once
// pliSkill: one skill of the skill library ("library_skills.zli"), keyed by
// its id: what it is for and whom it aims at, its launch conditions, its
// costs and combat parameters (stored in place), the actions it may play in
// order (its launchers, whose animations carry the skill's effects), its
// descriptions and the skill that stands in for it when it is stopped with
// its fallback asked for.
//
// The queries below read a skill's conditions: the range, the positioning
// parameters and the relative position of a skill are not attributes of
// their own but those of its first condition of the matching kind. They walk
// the condition array, allocate nothing and report nothing.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayLibrary/Actions/pliActionSkillSet.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Fights/pliLibEAttackType.h"
#include "Play/PlayLibrary/General/pliLibEDirection.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"
#include "Play/PlayLibrary/World/pliLibERayCastType.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTarget.h"
#include "Play/PlayLibrary/Skills/pliLibESkillType.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition.h"
#include "Play/PlayLibrary/Skills/pliSkillParameters.h"

namespace CommonCore
{
class zdString;
template <typename T> class zdVector;
} // namespace CommonCore

namespace ZendelGame
{
struct pliActionInfo;
struct pliEffect;
struct pliEffectSet;
struct pliGameActor;
struct pliSkillEffectStance;

#define pliSkill_FIELDS(F)                                                                                             \
    F(0, id_skill, zdLibHashEntry)                                                                                     \
    F(20, icon, zdLibString, Optional, "")                                                                             \
    F(24, attackType, zdLibEnum<pliLibEAttackType>, Required)                                                          \
    F(28, name, zdLibString, Required)                                                                                 \
    F(32, desc, zdLibString, Optional, "")                                                                             \
    F(36, required, zdLibString, Optional, "")                                                                         \
    F(40, usedByInput, zdLibBool, Optional, true)                                                                      \
    F(44, range, zdLibFloat, Optional, 0.0f)                                                                           \
    F(48, aoeRadius, zdLibFloat, Optional, 500.0f)                                                                     \
    F(52, aoeAngle, zdLibFloat, Optional, 6.2831855f)                                                                  \
    F(56, purpose, zdLibEnum<pliLibESkillPurpose>, Optional, pliLibESkillPurpose_NONE)                                 \
    F(60, direction, zdLibEnum<pliLibEDirection>, Optional, pliLibEDirection_NONE)                                     \
    F(64, type, zdLibEnum<pliLibESkillType>, Required)                                                                 \
    F(68, target, zdLibEnum<pliLibESkillTarget>, Required)                                                             \
    F(72, noPositionning, zdLibBool, Optional, false)                                                                  \
    F(76, conditions, zdLibPtrArray<pliSkillCondition>)                                                                \
    F(84, actionLaunchers, zdLibArray<pliActionSkillSet>)                                                              \
    F(92, skillParameters, zdLibSubElement<pliSkillParameters>)                                                        \
    F(248, descEntries, zdLibPtrArray<pliDescriptionEntryBase>)                                                        \
    F(256, playWaitTime, zdLibFloat, Optional, 2.0f)                                                                   \
    F(260, playWaitRange, zdLibFloat, Optional, 0.0f)                                                                  \
    F(264, fallbackSkill, zdLibString, Optional, "")                                                                   \
    F(268, repulsionPower, zdLibEnum<pliLibEMovementRepulsionPowerType>, Optional,                                     \
      pliLibEMovementRepulsionPowerType_NORMAL)                                                                        \
    F(272, canBeCanceled, zdLibBool, Optional, true)
ZD_LIB_PLAIN_TYPE(pliSkill, 276);
struct pliSkill : pliSkill_Base
{
    // The skill's id (the text of its key), or null.
    const char* getId() const { return id_skill.getName(); }
    const pliSkillParameters& getParameters() const { return *skillParameters.get(); }

    // The first condition, in array order, of the given kind or of a kind
    // derived from it; null when none (null slots are skipped) or for a null
    // kind.
    static pliSkillCondition* findCondition(const pliSkill* skill, const CommonCore::zdLibElementMetadata* kind);

    // minDist and maxDist of the first range condition; -1 without one or
    // without skill.
    static float getMinRange(const pliSkill* skill);
    static float getMaxRange(const pliSkill* skill);
    // useSlot of the first range condition; false without one.
    static bool getUseSlot(const pliSkill* skill);
    // The parameters of the first positioning condition (a range or
    // relative-position condition is one too): whilePlaying (true without
    // one), orientRatio (0.9 without one or without skill), targetRayCast
    // (MOVABLE_WITHOUT_CHARACTERS without one).
    static bool getWhilePlaying(const pliSkill* skill);
    static float getOrientRatio(const pliSkill* skill);
    static pliLibERayCastType getTargetRayCast(const pliSkill* skill);
    // Copies the position of the first relative-position condition into
    // `out` and answers true; false, `out` untouched, without one.
    static bool getRelativePosition(const pliSkill* skill, CommonCore::zdVec3& out);

    // The stance the skill's stance conditions ask of a character in stance
    // `current`: each condition with type true, in order, makes its value the
    // answer, and one whose value is the current stance keeps the current
    // stance at once; without such conditions (or skill) the current stance.
    static pliLibEActionStance getRequiredStance(const pliSkill* skill, pliLibEActionStance current);

    // "img_ico_skill_<icon>.png", the skill's id standing in for an empty
    // icon (and nothing for an empty id too); an empty text without skill.
    // Answers `out`, which is left as it was when the host refuses memory.
    static CommonCore::zdString& getIconFileName(CommonCore::zdString& out, const pliSkill* skill);

    // --- the effects of the skill's actions
    // The effects a skill produces hang on the animations of its launchers'
    // actions (found in the loaded action library; launchers whose action is
    // not found are skipped). Each collection appends to `out`, which grows
    // 20 slots at a time, and stops quietly when the host refuses memory.

    // The effect set of every animation of the launchers' actions that has
    // one, in launcher and then sequence order; a set that is no effect
    // record is appended as null. Nothing without skill.
    static void collectActionEffectSets(const pliSkill* skill, CommonCore::zdVector<pliEffect*>& out);
    // The effects of kind `kind` (or derived from it) that the launchers'
    // actions carry, through pliCollectEffectsOfKind. The actor's definition
    // does not change the lookup. Nothing without skill.
    static void collectActionEffectsOfKind(const pliGameActor* actor, const pliSkill* skill,
                                           const CommonCore::zdLibElementMetadata* kind,
                                           CommonCore::zdVector<pliEffect*>& out);
    // The stance effect the skill's actions carry: in the first launcher
    // action that has one, that of its last animation with one, and within
    // that animation's effect tree the last one met. Null without skill or
    // when no action has one.
    static pliSkillEffectStance* findStanceEffect(const pliSkill* skill);
    // The effect set of the first animation, over the launchers' actions in
    // order, that has one (null when that set is no effect record); null
    // without skill or when none has one.
    static pliEffect* getFirstActionEffectSet(const pliSkill* skill);

    // The action of a launcher in the loaded action library, or null.
    static pliActionInfo* findLauncherAction(const pliActionSkillSet& launcher);
};

// Appends to `out` the effects of `set`, in order, whose type is `kind` or
// derives from it; a nested effect set is searched first, then appended
// itself when it is of the kind. Nothing for a null set or kind. Nesting
// deeper than pliSkill's tree limit is not followed, so a damaged library
// whose sets contain each other cannot loop.
void pliCollectEffectsOfKind(const pliEffect* set, const CommonCore::zdLibElementMetadata* kind,
                             CommonCore::zdVector<pliEffect*>& out);
} // namespace ZendelGame
