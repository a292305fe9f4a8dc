/*
 * Tests whether an actor belongs to the same squad as the context's subject. The per-actor test
 * follows a chain from the subject to its character, its spawn character and its squad, then asks
 * whether the tested character is in that squad. The condition stores nothing of its own, so the
 * result depends on the context and the actor alone, and copying and serializing carry no fields.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsSquadMember.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// The context is passed on because the per-actor test needs its subject; with another subject the
// same actor can give another answer.
bool commandCondition_Targeted_IsSquadMemberCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                      const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_IsSquadMember::testActor);
}

bool commandCondition_Targeted_IsSquadMemberSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Version 1 stands for a layout without fields; the number has to rise if fields are added, so
    // that old data can be recognized.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_IsSquadMember::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void commandCondition_Targeted_IsSquadMemberCopyKind(const gliLibInstanciableElt* sourceElement,
                                                     gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_IsSquadMemberCallbacks(
    &commandCondition_Targeted_IsSquadMemberCopyKind, &commandCondition_Targeted_IsSquadMemberSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_IsSquadMember::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_IsSquadMember::s_definition(
    &pliCommandCondition_Targeted_IsSquadMember_Metadata::s_instance, &commandCondition_Targeted_IsSquadMemberCheckKind,
    false, &pliCommandCondition_Targeted_IsSquadMember::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_IsSquadMember, "isSquadMember",
                                  &s_commandCondition_Targeted_IsSquadMemberCallbacks)

bool pliCommandCondition_Targeted_IsSquadMember::testActor(const pliCommandCondition_Targeted& targeted,
                                                           const pliConditionContext& context, gcoGameObject* actor)
{
    (void)targeted;
    pgmGAcCharacter* subject = pgmGAcCharacter::fromActor(context.getSubject());
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // Each link of the chain may be missing, and a null is carried forward to the single test
    // below.
    pgmGAcSpawnCharacter* spawn = subject ? subject->getSpawnCharacter() : nullptr;
    pgmGAcSquad* squad = spawn ? spawn->findSquad() : nullptr;
    // Comes before the comparison with the subject, so a subject without a squad does not count as
    // a member even when it is the actor being tested.
    if (!character || !squad)
        return false;
    // The subject passes by identity, without a lookup in the squad.
    return character == subject || pgmGAcCharacter::isInSquad(character, squad);
}
} // namespace ZendelGame
