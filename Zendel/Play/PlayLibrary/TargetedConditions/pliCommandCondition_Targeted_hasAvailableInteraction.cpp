/*
 * Answers whether an actor's interaction controller reports an available interaction. The check
 * function passes testActor to checkTargets, and testActor asks the controller, relying on results
 * the interactions have already worked out. The condition has no fields of its own, so the copy
 * callback is empty and serializing handles nothing but the version.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_hasAvailableInteraction.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_hasAvailableInteractionCheckKind(pliConditionCache*,
                                                                const pliCommandCondition* condition,
                                                                const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_hasAvailableInteraction::testActor);
}

bool commandCondition_Targeted_hasAvailableInteractionSerializeKind(Zendel::zdiArchive& archive,
                                                                    gliLibInstanciableElt* element)
{
    // Even without fields the version is handled, which leaves a later layout able to tell today's
    // sections from its own by their stored number.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_Targeted_hasAvailableInteraction::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

// Both arguments are ignored because this type adds no data; a field added later must be copied
// here.
void commandCondition_Targeted_hasAvailableInteractionCopyKind(const gliLibInstanciableElt* sourceElement,
                                                               gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

// The empty copy function is still registered, so this type fills the same slots as the conditions
// that do have fields.
gliLibInstanciableEltDef s_commandCondition_Targeted_hasAvailableInteractionCallbacks(
    &commandCondition_Targeted_hasAvailableInteractionCopyKind,
    &commandCondition_Targeted_hasAvailableInteractionSerializeKind, nullptr, nullptr,
    &pliCommandCondition_Targeted_hasAvailableInteraction::s_definition);
} // namespace

// Points at testActor directly as well as at the check function, so both must keep giving the same
// answer for one actor.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_hasAvailableInteraction::s_definition(
    &pliCommandCondition_Targeted_hasAvailableInteraction_Metadata::s_instance,
    &commandCondition_Targeted_hasAvailableInteractionCheckKind, false,
    &pliCommandCondition_Targeted_hasAvailableInteraction::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_hasAvailableInteraction, "hasAvailableInteraction",
                                  &s_commandCondition_Targeted_hasAvailableInteractionCallbacks)

bool pliCommandCondition_Targeted_hasAvailableInteraction::testActor(const pliCommandCondition_Targeted&,
                                                                     const pliConditionContext&, gcoGameObject* actor)
{
    // The interactions' own evaluations decide; nothing is evaluated here.
    const pgmGCoInteractionController* controller =
        pgmGCoInteractionController::fromActor(gcoInstanceAs<gcoGameActor>(actor));
    // An actor without a controller gives false, the same answer as a controller with nothing
    // available. The result can be as old as the last evaluation of the interactions, since asking
    // does not refresh it.
    return controller && controller->hasAvailableInteraction();
}
} // namespace ZendelGame
