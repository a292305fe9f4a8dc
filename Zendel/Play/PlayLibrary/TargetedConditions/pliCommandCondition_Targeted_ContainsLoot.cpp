/*
 * Answers whether an actor has a loot component whose loot has not been given yet. The condition
 * adds no data of its own, so its copy callback is empty and its serializer only opens a version
 * scope. Checks pass through checkTargets to testActor, which the type's definition record also
 * exposes directly.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_ContainsLoot.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_ContainsLootCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                     const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_ContainsLoot::testActor);
}

// With no fields to handle, constructing the version object is the only archive work done here. A
// field added to the type would have to be serialized after that object and copied in the function
// below.
bool commandCondition_Targeted_ContainsLootSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_ContainsLoot::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void commandCondition_Targeted_ContainsLootCopyKind(const gliLibInstanciableElt* sourceElement,
                                                    gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

// Takes the address of s_definition ahead of its definition below, which is fine because only the
// address is needed here.
gliLibInstanciableEltDef s_commandCondition_Targeted_ContainsLootCallbacks(
    &commandCondition_Targeted_ContainsLootCopyKind, &commandCondition_Targeted_ContainsLootSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_ContainsLoot::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_ContainsLoot::s_definition(
    &pliCommandCondition_Targeted_ContainsLoot_Metadata::s_instance, &commandCondition_Targeted_ContainsLootCheckKind,
    false, &pliCommandCondition_Targeted_ContainsLoot::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_ContainsLoot, "containsLoot",
                                  &s_commandCondition_Targeted_ContainsLootCallbacks)

bool pliCommandCondition_Targeted_ContainsLoot::testActor(const pliCommandCondition_Targeted&,
                                                          const pliConditionContext&, gcoGameObject* actor)
{
    // An actor without a loot component gives null and so counts as holding nothing. With a
    // component, any state other than kNotGiven also gives false.
    const pgmGCoLoot* loot = pgmGCoLoot::fromActor(gcoInstanceAs<gcoGameActor>(actor));
    return loot && loot->getLootState() == pgmGCoLoot::kNotGiven;
}
} // namespace ZendelGame
