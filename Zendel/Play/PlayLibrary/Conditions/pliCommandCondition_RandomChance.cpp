/*
 * Implements a condition that passes with a configurable probability. Its test draws a number
 * between 0 and 1 and compares it with the stored threshold, provided the context has a subject.
 * The check wraps that draw in the base type's cache frame, so the result is random only when the
 * test really runs. The threshold is a fraction, not a percentage, and reaches the field from the
 * archive, a copy or the editor.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_RandomChance.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_RandomChanceCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                            const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_RandomChance*>(element);
    // The draw sits inside the lambda, so a number is consumed only if checkWithCache calls it.
    // Moving the draw out would advance the random sequence on each check.
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_RandomChance::kCacheKeyMode,
        [&] { return pliCommandCondition_RandomChance::test(condition, context, cache); });
}

bool commandCondition_RandomChanceSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_RandomChance*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_RandomChance::getStaticMetadata(), element));
    // The raw member is handed over here, while the test reads the field through its float
    // conversion. The key is the lower-case "value", unlike the editor name RandomChanceValue.
    pliCommandCondition::serializeFloatBits(archive, "value", record.value.m_value);
    return true;
}

void commandCondition_RandomChanceCopyKind(const gliLibInstanciableElt* sourceElement,
                                           gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_RandomChance*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_RandomChance*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_RandomChanceCallbacks(&commandCondition_RandomChanceCopyKind,
                                                                  &commandCondition_RandomChanceSerializeKind, nullptr,
                                                                  nullptr,
                                                                  &pliCommandCondition_RandomChance::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_RandomChance::s_definition(&pliCommandCondition_RandomChance_Metadata::s_instance,
                                                   &commandCondition_RandomChanceCheckKind);

// The registered name starts with a lower-case letter, unlike the type name, so a search by type
// name will not find it in data.
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_RandomChance, "randomChance",
                                  &s_commandCondition_RandomChanceCallbacks)

bool pliCommandCondition_RandomChance::test(const pliCommandCondition_RandomChance& condition,
                                            const pliConditionContext& context, pliConditionCache* cache)
{
    // Without a subject the condition is false whatever its chance, even at 1, and no random
    // number is drawn.
    if (!context.getSubject())
        return false;
    // The threshold itself counts as a pass. With a value of 0.25, draws of 0.1 and 0.25 hold and
    // 0.3 does not. Nothing clamps the value: 1 or more holds for every draw in the range, and a
    // negative one for none.
    return pgmRandomFloat(0.0f, 1.0f) <= static_cast<float>(condition.value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_RandomChanceProperty0("RANDOMCHANCE\\RandomChanceValue", nullptr,
                                                               gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_commandCondition_RandomChanceProperties[] = {&s_commandCondition_RandomChanceProperty0};
// Passes the float accessors to the descriptor; the trailing true only supplies the value of the
// constant, which nothing reads.
[[maybe_unused]] const bool s_commandCondition_RandomChancePropertiesReady =
    (s_commandCondition_RandomChanceProperty0.value.init(
         &pliLibPropertyAccessor::getFloat<&pliCommandCondition_RandomChance::value>,
         &pliLibPropertyAccessor::setFloat<&pliCommandCondition_RandomChance::value>, 0, 0, 0, nullptr),
     true);
// Must follow the initialisation above, and its count of 1 must equal the number of descriptors
// listed.
gcoLibPropertyTable s_commandCondition_RandomChancePropertyTable("pliCommandCondition_RandomChance",
                                                                 &pliCommandCondition_RandomChance_Metadata::s_instance,
                                                                 s_commandCondition_RandomChanceProperties, 1);
} // namespace
} // namespace ZendelGame
