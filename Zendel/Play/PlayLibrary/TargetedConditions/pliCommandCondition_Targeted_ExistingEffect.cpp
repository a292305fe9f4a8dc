/*
 * Counts the effects on an actor that match a configured id and tests whether the count lies
 * within a range. testActor finds the actor's effect controller, builds a filter from the id and
 * the effect found in the context, and compares the controller's count with countMin and countMax.
 * A negative countMax leaves the range open at the top. Checks reach testActor through
 * checkTargets, and the surrounding callbacks and property table let the three fields be archived,
 * copied and edited.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_ExistingEffect.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Effects/pgmEffectFilterByInfo.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Adds no logic of its own; the range test is made separately for an actor passed to testActor, so
// counts are not summed over several actors here.
bool commandCondition_Targeted_ExistingEffectCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                       const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_ExistingEffect::testActor);
}

// The id goes through the text helper and the two limits through the integer one. No check is made
// that countMin is at most countMax, so testActor has to cope with any pair.
bool commandCondition_Targeted_ExistingEffectSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_ExistingEffect*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_ExistingEffect::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "id_effect", record.id_effect);
    pliCommandCondition::serializeInt(archive, "countMin", record.countMin.m_value);
    pliCommandCondition::serializeInt(archive, "countMax", record.countMax.m_value);
    return true;
}

// The id is text and is set through assign, unlike the two limits, which are plain assignments.
// All three must be listed, since nothing else in this function carries them over.
void commandCondition_Targeted_ExistingEffectCopyKind(const gliLibInstanciableElt* sourceElement,
                                                      gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_ExistingEffect*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_ExistingEffect*>(targetElement);
    target.id_effect.assign(source.id_effect.get());
    target.countMin = source.countMin;
    target.countMax = source.countMax;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_ExistingEffectCallbacks(
    &commandCondition_Targeted_ExistingEffectCopyKind, &commandCondition_Targeted_ExistingEffectSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_ExistingEffect::s_definition);
} // namespace

// Initialised at compile time, which lets the callbacks object above store its address before this
// line is reached.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_ExistingEffect::s_definition(
    &pliCommandCondition_Targeted_ExistingEffect_Metadata::s_instance,
    &commandCondition_Targeted_ExistingEffectCheckKind, false, &pliCommandCondition_Targeted_ExistingEffect::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_ExistingEffect, "existingEffect",
                                  &s_commandCondition_Targeted_ExistingEffectCallbacks)

bool pliCommandCondition_Targeted_ExistingEffect::testActor(const pliCommandCondition_Targeted& targeted,
                                                            const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& self = static_cast<const pliCommandCondition_Targeted_ExistingEffect&>(targeted);
    pgmGCoEffectController* effects = pgmGetEffectController(gcoInstanceAs<gcoGameActor>(actor));
    // Without a controller the answer is false before any counting, so even a range that includes
    // 0 does not match such an actor.
    if (!effects)
        return false;
    // The filter takes the effect found in the context as well as the id, so the same condition
    // can be evaluated with a different filter when asked from a different context.
    const pgmEffectFilterByInfo filter(self.id_effect.get(), pgmEffectContext::findEffect(context));
    const int32_t count = effects->countEffects(filter);
    const int32_t countMax = self.countMax;
    // Both limits are inclusive. With countMin 2 and countMax 3, counts 2 and 3 pass while 1 and 4
    // fail. With countMin 1 and countMax -1, any count from 1 up passes. With both at 0, only a
    // count of 0 passes. If countMax is not negative but lies below countMin, no count can pass.
    return count >= int32_t(self.countMin) && (countMax < 0 || count <= countMax);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_ExistingEffectProperty0("TARGETEDEXISTINGEFFECT\\IdEffect", nullptr,
                                                                          gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_commandCondition_Targeted_ExistingEffectProperty1("TARGETEDEXISTINGEFFECT\\CountMin", nullptr,
                                                                          gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_Targeted_ExistingEffectProperty2("TARGETEDEXISTINGEFFECT\\CountMax", nullptr,
                                                                          gcoPropertyType::INT, false);
// Holds pointers, so the init calls below, which change the descriptors in place, are also seen
// through this array.
gcoPropertyDescriptor* const s_commandCondition_Targeted_ExistingEffectProperties[] = {
    &s_commandCondition_Targeted_ExistingEffectProperty0, &s_commandCondition_Targeted_ExistingEffectProperty1,
    &s_commandCondition_Targeted_ExistingEffectProperty2};
// Runs the three init calls in order through the comma operator. The id uses the text accessors
// and the limits the integer ones, matching the kinds given to the descriptors above; a field
// whose type changes needs both places updated.
[[maybe_unused]] const bool s_commandCondition_Targeted_ExistingEffectPropertiesReady =
    (s_commandCondition_Targeted_ExistingEffectProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_ExistingEffect::id_effect>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_ExistingEffect::id_effect>, 0, 0, 0, nullptr),
     s_commandCondition_Targeted_ExistingEffectProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_ExistingEffect::countMin>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_ExistingEffect::countMin>, 0, 0, 0, nullptr),
     s_commandCondition_Targeted_ExistingEffectProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_ExistingEffect::countMax>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_ExistingEffect::countMax>, 0, 0, 0, nullptr),
     true);
// Defined last so that the descriptors already have their accessors when the table is constructed.
// The 3 has to match the array's length.
gcoLibPropertyTable s_commandCondition_Targeted_ExistingEffectPropertyTable(
    "pliCommandCondition_Targeted_ExistingEffect", &pliCommandCondition_Targeted_ExistingEffect_Metadata::s_instance,
    s_commandCondition_Targeted_ExistingEffectProperties, 3);
} // namespace
} // namespace ZendelGame
