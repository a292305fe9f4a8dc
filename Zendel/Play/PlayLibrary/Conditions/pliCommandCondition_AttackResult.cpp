/*
 * Tests how the attack behind the context's effect ended: its result code must match the
 * condition's value and, when one is set, its reaction must equal the wanted one. The work is done
 * in test on a local copy of the effect's result, and the check kind puts the cache call in front
 * of it. The lower part offers the value to the editor through a static property table, whose
 * setup relies on declaration order.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AttackResult.h"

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
bool commandCondition_AttackResultCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                            const pliConditionContext& context)
{
    // The cast is unchecked: element must be of this kind, which holds when the check is reached
    // through the kind's own callback table.
    const auto& condition = *static_cast<const pliCommandCondition_AttackResult*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_AttackResult::kCacheKeyMode,
        [&] { return pliCommandCondition_AttackResult::test(condition, context, cache); });
}

bool commandCondition_AttackResultSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_AttackResult*>(element);
    // A named local, so that it lives across the field access below; a temporary would be
    // destroyed before the value is serialized.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_AttackResult::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEAttackResultTypeEnumDict);
    return true;
}

void commandCondition_AttackResultCopyKind(const gliLibInstanciableElt* sourceElement,
                                           gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_AttackResult*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_AttackResult*>(targetElement);
    target.value = source.value;
}

// Just the address of s_definition is taken here, so the record may be defined further down.
gliLibInstanciableEltDef s_commandCondition_AttackResultCallbacks(&commandCondition_AttackResultCopyKind,
                                                                  &commandCondition_AttackResultSerializeKind, nullptr,
                                                                  nullptr,
                                                                  &pliCommandCondition_AttackResult::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_AttackResult::s_definition(&pliCommandCondition_AttackResult_Metadata::s_instance,
                                                   &commandCondition_AttackResultCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_AttackResult, "attackResult",
                                  &s_commandCondition_AttackResultCallbacks)

bool pliCommandCondition_AttackResult::test(const pliCommandCondition_AttackResult& condition,
                                            const pliConditionContext& context, pliConditionCache* cache)
{
    if (!context.getSubject())
        return false;
    // Without an effect, or with one that has no context, this keeps its default-constructed state
    // and still goes through both comparisons below.
    pgmAttackResult result;
    pgmEffect* effect = pgmEffectContext::findEffect(context);
    if (effect && effect->getContext())
        result = effect->getContext()->getAttackResult();
    if (!pgmMatchAttackResultType(condition.value.m_value, result.resultCode))
        return false;
    // Zero means no filter on the reaction. A condition with 4 holds for a reaction of 4 and fails
    // for 5, while one with 0 holds for both.
    return condition.targetReactionType.m_value == 0 ||
           condition.targetReactionType.m_value == result.reactionActionType;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_AttackResultProperty0("ATTACKRESULT\\Value", nullptr, gcoPropertyType::ENUM,
                                                               false);
gcoPropertyDescriptor* const s_commandCondition_AttackResultProperties[] = {&s_commandCondition_AttackResultProperty0};
// Must stay between the descriptor and the table, since dynamic initialization within one source
// file follows declaration order. The comma expression ends in true merely to give the bool a
// value.
[[maybe_unused]] const bool s_commandCondition_AttackResultPropertiesReady =
    (s_commandCondition_AttackResultProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_AttackResult::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_AttackResult::value>, 0, 0, 0,
         pliLibEAttackResultTypeEnumDict),
     true);
// The last argument is the number of entries in the array above and must change with it.
gcoLibPropertyTable s_commandCondition_AttackResultPropertyTable("pliCommandCondition_AttackResult",
                                                                 &pliCommandCondition_AttackResult_Metadata::s_instance,
                                                                 s_commandCondition_AttackResultProperties, 1);
} // namespace
} // namespace ZendelGame
