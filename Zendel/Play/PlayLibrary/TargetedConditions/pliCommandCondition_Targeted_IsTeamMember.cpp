/*
 * Tests whether a character is one of the companions known to the game state. The per-actor test
 * finds the game state through the context's world, so the answer belongs to that world and not to
 * a global object. The condition has no fields, which leaves the copy callback empty and the
 * serializer with a version only.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsTeamMember.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// The game state is looked up inside the per-actor test and not here, so the lookup is repeated
// for each actor that is tested.
bool commandCondition_Targeted_IsTeamMemberCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                     const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_IsTeamMember::testActor);
}

bool commandCondition_Targeted_IsTeamMemberSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_IsTeamMember::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

// Both casts to void mark the parameters as unused on purpose; the signature is fixed by the
// callback table below.
void commandCondition_Targeted_IsTeamMemberCopyKind(const gliLibInstanciableElt* sourceElement,
                                                    gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_IsTeamMemberCallbacks(
    &commandCondition_Targeted_IsTeamMemberCopyKind, &commandCondition_Targeted_IsTeamMemberSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_IsTeamMember::s_definition);
} // namespace

// Needs the check function above it, which is why the unnamed namespace with the callbacks comes
// first.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_IsTeamMember::s_definition(
    &pliCommandCondition_Targeted_IsTeamMember_Metadata::s_instance, &commandCondition_Targeted_IsTeamMemberCheckKind,
    false, &pliCommandCondition_Targeted_IsTeamMember::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_IsTeamMember, "isTeamMember",
                                  &s_commandCondition_Targeted_IsTeamMemberCallbacks)

bool pliCommandCondition_Targeted_IsTeamMember::testActor(const pliCommandCondition_Targeted& targeted,
                                                          const pliConditionContext& context, gcoGameObject* actor)
{
    (void)targeted;
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    // The character test only acts as a filter: isCompanion receives the original actor pointer.
    // Without a game state in the world the answer is false for any actor.
    return pgmGAcCharacter::fromActor(actor) && gameState && gameState->isCompanion(actor);
}
} // namespace ZendelGame
