/*
 * Tests whether a character is in a fight, as a plain yes or no without a stored value to compare.
 * The check function passes the per-actor test to checkTargets, and that test puts its question to
 * the fight manager instance. With no fields in the condition, the copy callback is empty and the
 * serializer deals only with the version.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFighting.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_IsFightingSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The object is built for what its constructor does with the archive; the casts to void below
    // only silence unused warnings. Removing it would take the version handling away from this
    // kind.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_IsFighting::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void commandCondition_Targeted_IsFightingCopyKind(const gliLibInstanciableElt* sourceElement,
                                                  gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

// Takes only the address of s_definition, which the header declares, so it does not matter that
// the record is defined further down.
gliLibInstanciableEltDef
    s_commandCondition_Targeted_IsFightingCallbacks(&commandCondition_Targeted_IsFightingCopyKind,
                                                    &commandCondition_Targeted_IsFightingSerializeKind, nullptr,
                                                    nullptr, &pliCommandCondition_Targeted_IsFighting::s_definition);

// Ignores the cache, so a fight that starts or ends between two calls is not hidden by a result
// kept here.
bool commandCondition_Targeted_IsFightingCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                   const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_IsFighting::testActor);
}
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_IsFighting::s_definition(&pliCommandCondition_Targeted_IsFighting_Metadata::s_instance,
                                                          &commandCondition_Targeted_IsFightingCheckKind, true,
                                                          &pliCommandCondition_Targeted_IsFighting::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_IsFighting, "isFighting",
                                  &s_commandCondition_Targeted_IsFightingCallbacks)

bool pliCommandCondition_Targeted_IsFighting::testActor(const pliCommandCondition_Targeted& targeted,
                                                        const pliConditionContext& context, gcoGameObject* actor)
{
    (void)targeted;
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    pgmFightManager* fights = pgmFightManager::getInstance();
    // The order matters: both pointers are tested before the manager is used. A missing manager
    // gives false here, whereas the fightingType test treats it as engagement 0, which can still
    // match.
    return character && fights && fights->isCharacterInFight(character);
}
} // namespace ZendelGame
