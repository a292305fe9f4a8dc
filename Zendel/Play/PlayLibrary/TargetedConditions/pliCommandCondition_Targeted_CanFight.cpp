/*
 * Answers whether the selected characters could enter a fight now. checkTargets of the base type
 * finds the actors and calls testActor for each, which asks the fight manager and then looks for a
 * fight interaction. The remaining code copies, serializes and registers the kind and offers
 * checkConditions to the editor.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_CanFight.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Reads or writes only checkConditions, the field this type adds; the selectors inherited from the
// base type are not handled here. The element must be of this kind, since the cast is not checked.
bool commandCondition_Targeted_CanFightSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_CanFight*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_CanFight::getStaticMetadata(), element));
    pliCommandCondition::serializeFlag(archive, "checkConditions", record.checkConditions);
    return true;
}

// Copies checkConditions and leaves the inherited selectors of the target as they were.
void commandCondition_Targeted_CanFightCopyKind(const gliLibInstanciableElt* sourceElement,
                                                gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_CanFight*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_CanFight*>(targetElement);
    target.checkConditions = source.checkConditions;
}

gliLibInstanciableEltDef
    s_commandCondition_Targeted_CanFightCallbacks(&commandCondition_Targeted_CanFightCopyKind,
                                                  &commandCondition_Targeted_CanFightSerializeKind, nullptr, nullptr,
                                                  &pliCommandCondition_Targeted_CanFight::s_definition);

// Leaves the cache unused and asks again on each call, so the answer follows the fight manager's
// present state.
bool commandCondition_Targeted_CanFightCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                 const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_CanFight::testActor);
}
} // namespace

// Pairs the whole check with the test for one actor. testActor relies on this pairing, because it
// casts the condition it gets to this kind.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_CanFight::s_definition(&pliCommandCondition_Targeted_CanFight_Metadata::s_instance,
                                                        &commandCondition_Targeted_CanFightCheckKind, false,
                                                        &pliCommandCondition_Targeted_CanFight::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_CanFight, "canFight",
                                  &s_commandCondition_Targeted_CanFightCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_CanFightProperty0("TARGETED_CANFIGHT\\CheckConditions", nullptr,
                                                                    gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_CanFightProperties[] = {
    &s_commandCondition_Targeted_CanFightProperty0};
// Binds the property to checkConditions during static initialisation; the bool is only a means to
// run the call. The descriptor must be defined above it.
[[maybe_unused]] const bool s_commandCondition_Targeted_CanFightPropertiesReady =
    (s_commandCondition_Targeted_CanFightProperty0.value.init(
         &pliLibPropertyAccessor::getFlag<&pliCommandCondition_Targeted_CanFight::checkConditions>,
         &pliLibPropertyAccessor::setFlag<&pliCommandCondition_Targeted_CanFight::checkConditions>, 0, 0, 0, nullptr),
     true);
// The count of 1 must match the property array above.
gcoLibPropertyTable
    s_commandCondition_Targeted_CanFightPropertyTable("pliCommandCondition_Targeted_CanFight",
                                                      &pliCommandCondition_Targeted_CanFight_Metadata::s_instance,
                                                      s_commandCondition_Targeted_CanFightProperties, 1);
} // namespace

// Passes an actor only when each step succeeds. As checkTargets wants every actor found to pass,
// one selected actor that is no character makes the whole condition false, whereas the alive kind
// lets such an actor pass.
bool pliCommandCondition_Targeted_CanFight::testActor(const pliCommandCondition_Targeted& targeted,
                                                      const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& condition = static_cast<const pliCommandCondition_Targeted_CanFight&>(targeted);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // The manager may be null, and then no actor passes.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    // The order matters: the null checks guard the calls after them, and the interaction is
    // searched only for a character that can join a fight. checkConditions does not switch off any
    // step here; it is only handed on to the interaction search.
    return character && fights && fights->canJoinFight(character, true) &&
           pgmFightManager::findFightInteraction(character, condition.checkConditions) != nullptr;
}
} // namespace ZendelGame
