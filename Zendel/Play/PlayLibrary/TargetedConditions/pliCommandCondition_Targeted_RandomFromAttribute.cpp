/*
 * Decides by chance, weighing one attribute of the tested actor against a random number between 0
 * and 1. The check goes through checkTargets to testActor, which reads the attribute, draws, and
 * lets toResist choose the direction of the comparison. Serialization, copying and the editor
 * property deal only with the choice of attribute. Because the draw is new on each call, the same
 * condition on the same actor can give different answers.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_RandomFromAttribute.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The cache parameter is left unused. Checking again draws again, so a caller that needs one
// consistent outcome must keep the result instead of repeating the check.
bool commandCondition_Targeted_RandomFromAttributeCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                            const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_RandomFromAttribute::testActor);
}

bool commandCondition_Targeted_RandomFromAttributeSerializeKind(Zendel::zdiArchive& archive,
                                                                gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_RandomFromAttribute*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_Targeted_RandomFromAttribute::getStaticMetadata(), element));
    // The attribute is passed by reference, so reading fills the record in place. The editor
    // property below uses the same dictionary, which keeps names and numbers in agreement between
    // the two.
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibECharacterAttributeEnumDict);
    return true;
}

void commandCondition_Targeted_RandomFromAttributeCopyKind(const gliLibInstanciableElt* sourceElement,
                                                           gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_RandomFromAttribute*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_RandomFromAttribute*>(targetElement);
    // Only value is taken over; the target keeps the toResist it already had.
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_RandomFromAttributeCallbacks(
    &commandCondition_Targeted_RandomFromAttributeCopyKind, &commandCondition_Targeted_RandomFromAttributeSerializeKind,
    nullptr, nullptr, &pliCommandCondition_Targeted_RandomFromAttribute::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_RandomFromAttribute::s_definition(
    &pliCommandCondition_Targeted_RandomFromAttribute_Metadata::s_instance,
    &commandCondition_Targeted_RandomFromAttributeCheckKind, false,
    &pliCommandCondition_Targeted_RandomFromAttribute::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_RandomFromAttribute, "targetedRandomFromAttribute",
                                  &s_commandCondition_Targeted_RandomFromAttributeCallbacks)

bool pliCommandCondition_Targeted_RandomFromAttribute::testActor(const pliCommandCondition_Targeted& targeted,
                                                                 const pliConditionContext& context,
                                                                 gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_RandomFromAttribute&>(targeted);
    (void)context;
    // Any gcoGameActor will do here; the object need not be a character class. An object of
    // another class counts as having an attribute of 0 and is still put to the draw instead of
    // being rejected.
    auto* gameActor = gcoInstanceAs<gcoGameActor>(actor);
    const float attribute = gameActor ? pgmGetCharacterAttribute(gameActor, condition.value.m_value) : 0.0f;
    // One draw per tested actor.
    const float draw = pgmRandomFloat(0.0f, 1.0f);
    // With an attribute of 0.3 and toResist set, a draw of 0.5 passes and a draw of 0.2 fails;
    // without toISResist the two results swap. Equality passes both ways. An attribute of 0, which
    // is also the fallback for a missing game actor, passes for any draw from 0 to 1 when toResist
    // is set, and otherwise only for a draw of exactly 0. An attribute above 1 reverses this: it
    // cannot pass with toResist and cannot fail without it.
    return condition.toResist ? attribute <= draw : attribute >= draw;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor
    s_commandCondition_Targeted_RandomFromAttributeProperty0("RandomFromAttribute\\RandomFromAttributeValue", nullptr,
                                                             gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_RandomFromAttributeProperties[] = {
    &s_commandCondition_Targeted_RandomFromAttributeProperty0};
// An enum property goes through the integer accessors and needs the dictionary as the last
// argument of init, so that its numbers can be matched with names.
[[maybe_unused]] const bool s_commandCondition_Targeted_RandomFromAttributePropertiesReady =
    (s_commandCondition_Targeted_RandomFromAttributeProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_RandomFromAttribute::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_RandomFromAttribute::value>, 0, 0, 0,
         pliLibECharacterAttributeEnumDict),
     true);
// The last argument is the number of entries in the property array and has to change together with
// it.
gcoLibPropertyTable s_commandCondition_Targeted_RandomFromAttributePropertyTable(
    "pliCommandCondition_Targeted_RandomFromAttribute",
    &pliCommandCondition_Targeted_RandomFromAttribute_Metadata::s_instance,
    s_commandCondition_Targeted_RandomFromAttributeProperties, 1);
} // namespace
} // namespace ZendelGame
