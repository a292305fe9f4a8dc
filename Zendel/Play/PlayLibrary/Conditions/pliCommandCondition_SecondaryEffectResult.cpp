/*
 * Tests one flag of an attack result, selected by an enum value, and registers that condition kind
 * with the library and the editor. The check callback hands test to checkWithCache; test finds the
 * effect belonging to the condition context, follows it to its own context and reads the attack
 * result stored there. The selected enum value is the kind's single field, and copying,
 * serializing and the editor property all work on it. A new enum value needs its own case in test,
 * because values without one never hold.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SecondaryEffectResult.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// The downcast relies on the definition pairing this callback with elements of its own kind. The
// lambda captures by reference, so it must not be kept beyond this call.
bool commandCondition_SecondaryEffectResultCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                     const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_SecondaryEffectResult*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_SecondaryEffectResult::kCacheKeyMode,
        [&] { return pliCommandCondition_SecondaryEffectResult::test(condition, context, cache); });
}

bool commandCondition_SecondaryEffectResultSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SecondaryEffectResult*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SecondaryEffectResult::getStaticMetadata(), element));
    // The enum goes through the same dictionary that the editor property uses, so both share one
    // set of entries. The key is lower case here and is independent of the property's label.
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value,
                                       pliLibESecondaryEffectResultTypeEnumDict);
    return true;
}

void commandCondition_SecondaryEffectResultCopyKind(const gliLibInstanciableElt* sourceElement,
                                                    gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SecondaryEffectResult*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SecondaryEffectResult*>(targetElement);
    // The selected flag is the whole state this kind adds; inherited fields are not handled here.
    target.value = source.value;
}

// Copy and serialize are supplied, while the release slot is null because this kind registers no
// release step.
gliLibInstanciableEltDef s_commandCondition_SecondaryEffectResultCallbacks(
    &commandCondition_SecondaryEffectResultCopyKind, &commandCondition_SecondaryEffectResultSerializeKind, nullptr,
    nullptr, &pliCommandCondition_SecondaryEffectResult::s_definition);
} // namespace

// Constant initialisation makes the record usable by other static initialisers, whichever
// translation unit runs first.
constinit pliCommandConditionDefinition pliCommandCondition_SecondaryEffectResult::s_definition(
    &pliCommandCondition_SecondaryEffectResult_Metadata::s_instance, &commandCondition_SecondaryEffectResultCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SecondaryEffectResult, "secondaryEffectResult",
                                  &s_commandCondition_SecondaryEffectResultCallbacks)

bool pliCommandCondition_SecondaryEffectResult::test(const pliCommandCondition_SecondaryEffectResult& condition,
                                                     const pliConditionContext& context, pliConditionCache* cache)
{
    // The subject serves purely as a gate: its value is not used afterwards, but without one the
    // condition fails before any effect is looked up.
    if (!context.getSubject())
        return false;
    pgmEffect* effect = pgmEffectContext::findEffect(context);
    // An effect can be found and still have no context, so both pointers are checked before the
    // attack result is reached.
    if (!effect || !effect->getContext())
        return false;
    const pgmAttackResult& result = effect->getContext()->getAttackResult();
    // One flag is read and the others are ignored. If critical is 1 and shieldAbsorbed is 0,
    // IS_CRITIC holds and IS_SHIELDABSORB does not, whatever the remaining flags say.
    switch (condition.value.m_value)
    {
    case pliLibESecondaryEffectResultType_TARGET_RESISTED:
        return result.targetResisted != 0;
    case pliLibESecondaryEffectResultType_IS_CRITIC:
        return result.critical != 0;
    case pliLibESecondaryEffectResultType_IS_EVADEABSORB:
        return result.evadeAbsorbed != 0;
    case pliLibESecondaryEffectResultType_IS_SHIELDABSORB:
        return result.shieldAbsorbed != 0;
    // This value reads the fully absorbed flag and does not consult the critical flag, in spite of
    // CRITIC in its name.
    case pliLibESecondaryEffectResultType_IS_SHIELDABSORB_CRITIC:
        return result.fullyShieldAbsorbed != 0;
    // NONE, the field's default, ends here together with any number that has no case, so a
    // condition whose flag was not chosen fails.
    default:
        return false;
    }
}

// --- editor properties
namespace
{
// The property is declared as an ENUM but accessed through getInt and setInt; the dictionary given
// to init below supplies the entries.
gcoPropertyDescriptor s_commandCondition_SecondaryEffectResultProperty0("SECONDARYEFFECTRESULT\\SecondaryValue",
                                                                        nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_SecondaryEffectResultProperties[] = {
    &s_commandCondition_SecondaryEffectResultProperty0};
// The init call is run for its effect during static initialisation, after the descriptor above has
// been constructed. The boolean itself is not read.
[[maybe_unused]] const bool s_commandCondition_SecondaryEffectResultPropertiesReady =
    (s_commandCondition_SecondaryEffectResultProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SecondaryEffectResult::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SecondaryEffectResult::value>, 0, 0, 0,
         pliLibESecondaryEffectResultTypeEnumDict),
     true);
// The count of 1 must follow the length of the pointer array.
gcoLibPropertyTable s_commandCondition_SecondaryEffectResultPropertyTable(
    "pliCommandCondition_SecondaryEffectResult", &pliCommandCondition_SecondaryEffectResult_Metadata::s_instance,
    s_commandCondition_SecondaryEffectResultProperties, 1);
} // namespace
} // namespace ZendelGame
