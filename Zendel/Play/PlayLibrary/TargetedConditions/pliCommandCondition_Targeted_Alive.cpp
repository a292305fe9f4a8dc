/*
 * Answers whether the selected characters are alive, or dead when value is false. The check hands
 * testActor to checkTargets of the base type, which finds the actors and calls it for each. The
 * remaining code copies, serializes and registers the kind and offers its value to the editor.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The cache parameter is left unnamed because the answer is worked out anew on each call.
bool commandCondition_Targeted_AliveCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                              const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_Alive::testActor);
}

// Handles only value, the one field this type adds; the inherited selectors are not touched here.
// Reading and writing share the same call.
bool commandCondition_Targeted_AliveSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_Alive*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Alive::getStaticMetadata(), element));
    pliCommandCondition::serializeFlag(archive, "value", record.value);
    return true;
}

// Copies value alone, so the inherited selectors of the target keep what they held before the
// call.
void commandCondition_Targeted_AliveCopyKind(const gliLibInstanciableElt* sourceElement,
                                             gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_Alive*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_Alive*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_AliveCallbacks(&commandCondition_Targeted_AliveCopyKind,
                                                                    &commandCondition_Targeted_AliveSerializeKind,
                                                                    nullptr, nullptr,
                                                                    &pliCommandCondition_Targeted_Alive::s_definition);
} // namespace

// Registers the check for the whole condition together with the test for one actor. Both must
// belong to this kind, as testActor casts the condition without checking it.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Alive::s_definition(&pliCommandCondition_Targeted_Alive_Metadata::s_instance,
                                                     &commandCondition_Targeted_AliveCheckKind, true,
                                                     &pliCommandCondition_Targeted_Alive::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Alive, "alive",
                                  &s_commandCondition_Targeted_AliveCallbacks)

bool pliCommandCondition_Targeted_Alive::testActor(const pliCommandCondition_Targeted& targeted,
                                                   const pliConditionContext& context, gcoGameObject* actor)
{
    // checkTargets makes sure only that the condition is targeted, not that it is of this kind.
    // The cast relies on testActor being paired with this kind's own conditions.
    const auto& condition = static_cast<const pliCommandCondition_Targeted_Alive&>(targeted);
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // An actor that is no character ends with a null state, like a character without one. With a
    // state, value true passes a living character (false != true) and fails a dead one (true !=
    // true); value false turns both answers around.
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    // Doors and chests have no character state: they pass.
    return !state || state->isDead() != bool(condition.value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_AliveProperty0("TARGETEDALIVE\\Alive", nullptr, gcoPropertyType::BOOL,
                                                                 false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_AliveProperties[] = {
    &s_commandCondition_Targeted_AliveProperty0};
// Runs the property's init call during static initialisation. It must stay below the descriptor,
// which has to be constructed first.
[[maybe_unused]] const bool s_commandCondition_Targeted_AlivePropertiesReady =
    (s_commandCondition_Targeted_AliveProperty0.value.init(
         &pliLibPropertyAccessor::getFlag<&pliCommandCondition_Targeted_Alive::value>,
         &pliLibPropertyAccessor::setFlag<&pliCommandCondition_Targeted_Alive::value>, 0, 0, 0, nullptr),
     true);
// The count of 1 must match the property array above.
gcoLibPropertyTable
    s_commandCondition_Targeted_AlivePropertyTable("pliCommandCondition_Targeted_Alive",
                                                   &pliCommandCondition_Targeted_Alive_Metadata::s_instance,
                                                   s_commandCondition_Targeted_AliveProperties, 1);
} // namespace
} // namespace ZendelGame
