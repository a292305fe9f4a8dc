/*
 * Tests whether a character's furtive flag is set. The condition has no fields of its own, so the
 * serializer handles only a version and the copy callback does nothing. A check runs from the
 * kind's record through checkTargets to the per-actor test, which reads the flag directly from the
 * character.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Furtive.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_FurtiveCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_Furtive::testActor);
}

bool commandCondition_Targeted_FurtiveSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The version is declared although no field follows. It leaves a number that a later layout
    // with fields could branch on.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Furtive::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

// Empty because the kind adds no fields. A field added later has to be copied here and serialized
// above, or it would be lost in both places.
void commandCondition_Targeted_FurtiveCopyKind(const gliLibInstanciableElt* sourceElement,
                                               gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef
    s_commandCondition_Targeted_FurtiveCallbacks(&commandCondition_Targeted_FurtiveCopyKind,
                                                 &commandCondition_Targeted_FurtiveSerializeKind, nullptr, nullptr,
                                                 &pliCommandCondition_Targeted_Furtive::s_definition);
} // namespace

// The per-actor test is reachable in two ways: through the check function, which goes by way of
// checkTargets, and directly as the last argument.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Furtive::s_definition(&pliCommandCondition_Targeted_Furtive_Metadata::s_instance,
                                                       &commandCondition_Targeted_FurtiveCheckKind, false,
                                                       &pliCommandCondition_Targeted_Furtive::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Furtive, "furtive",
                                  &s_commandCondition_Targeted_FurtiveCallbacks)

bool pliCommandCondition_Targeted_Furtive::testActor(const pliCommandCondition_Targeted&, const pliConditionContext&,
                                                     gcoGameObject* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // The null test has to come first, as it guards the member call; an actor that is no character
    // gives false.
    return character && character->isFurtive();
}
} // namespace ZendelGame
