/*
 * Tests how many of an item the game state's inventory holds, either against an exact number or
 * against a range. The check adapter passes through the shared cache frame to the test, which
 * finds the inventory by way of the context's world. Four fields drive the decision: the item's
 * id, the exact value and the two bounds, with -1 switching a number off. The copy function, the
 * serializer and the editor properties each list these fields separately, so a new field has to be
 * added to each of them.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ItemCount.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// Entry point stored in s_definition. The cast relies on the caller passing an element of this
// kind, and the by-reference captures rely on the lambda being called before this function
// returns.
bool commandCondition_ItemCountCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                         const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_ItemCount*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_ItemCount::kCacheKeyMode,
        [&] { return pliCommandCondition_ItemCount::test(condition, context, cache); });
}

bool commandCondition_ItemCountSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_ItemCount*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_ItemCount::getStaticMetadata(), element));
    // The keys and their order make up the stored layout of the record. The three integers are
    // accessed through m_value, which bypasses the wrapper.
    pliCommandCondition::serializeText(archive, "itemId", record.itemId);
    pliCommandCondition::serializeInt(archive, "value", record.value.m_value);
    pliCommandCondition::serializeInt(archive, "min", record.min.m_value);
    pliCommandCondition::serializeInt(archive, "max", record.max.m_value);
    return true;
}

void commandCondition_ItemCountCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_ItemCount*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_ItemCount*>(targetElement);
    // The text is handed over through assign, while the integers below are copied by plain
    // assignment. The three numbers belong together: dropping one would change which branch or
    // bound the test applies to the copy.
    target.itemId.assign(source.itemId.get());
    target.value = source.value;
    target.min = source.min;
    target.max = source.max;
}

gliLibInstanciableEltDef s_commandCondition_ItemCountCallbacks(&commandCondition_ItemCountCopyKind,
                                                               &commandCondition_ItemCountSerializeKind, nullptr,
                                                               nullptr, &pliCommandCondition_ItemCount::s_definition);
} // namespace

// Needs no run-time initialization, so the address given to the callbacks above already points to
// a complete record during start-up.
constinit pliCommandConditionDefinition
    pliCommandCondition_ItemCount::s_definition(&pliCommandCondition_ItemCount_Metadata::s_instance,
                                                &commandCondition_ItemCountCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_ItemCount, "itemCount", &s_commandCondition_ItemCountCallbacks)

bool pliCommandCondition_ItemCount::test(const pliCommandCondition_ItemCount& condition,
                                         const pliConditionContext& context, pliConditionCache* cache)
{
    const pgmItemKey key(condition.itemId);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    pgmGCoInventory* inventory = gameState ? gameState->getInventory() : nullptr;
    // Reached when either the game state or its inventory is missing. The condition then fails
    // even for a value of 0, so having no inventory is not treated as holding zero items.
    if (!inventory)
        return false;
    const int32_t count = inventory->getItemCount(key);
    // An exact value takes precedence and min and max are ignored. A value of 0 is a real
    // requirement: it matches a count of 0 and nothing else.
    if (condition.value != -1)
        return count == condition.value;
    // Both bounds are inclusive and each is skipped at -1. With min 2 and max 5 a count of 5
    // passes and 6 fails; with min 3 and max -1 any count from 3 up passes. If both are -1 the
    // condition holds as soon as an inventory exists, and with min 5 and max 2 no count can pass.
    return (condition.min == -1 || count >= condition.min) && (condition.max == -1 || count <= condition.max);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_ItemCountProperty0("ItemCount\\itemId", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_commandCondition_ItemCountProperty1("ItemCount\\value", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_ItemCountProperty2("ItemCount\\min", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_ItemCountProperty3("ItemCount\\max", nullptr, gcoPropertyType::INT, false);
// The array holds pointers to the descriptors, so the accessors bound below are visible through it
// without rebuilding the list.
gcoPropertyDescriptor* const s_commandCondition_ItemCountProperties[] = {
    &s_commandCondition_ItemCountProperty0, &s_commandCondition_ItemCountProperty1,
    &s_commandCondition_ItemCountProperty2, &s_commandCondition_ItemCountProperty3};
// One comma expression binds all four descriptors in turn and ends in true. Each descriptor must
// be paired with the accessors of its own field: swapping min and max here would compile, as both
// are zdLibInt.
[[maybe_unused]] const bool s_commandCondition_ItemCountPropertiesReady =
    (s_commandCondition_ItemCountProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_ItemCount::itemId>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_ItemCount::itemId>, 0, 0, 0, nullptr),
     s_commandCondition_ItemCountProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_ItemCount::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_ItemCount::value>, 0, 0, 0, nullptr),
     s_commandCondition_ItemCountProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_ItemCount::min>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_ItemCount::min>, 0, 0, 0, nullptr),
     s_commandCondition_ItemCountProperty3.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_ItemCount::max>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_ItemCount::max>, 0, 0, 0, nullptr),
     true);
// The 4 has to equal the number of pointers in the array above.
gcoLibPropertyTable s_commandCondition_ItemCountPropertyTable("pliCommandCondition_ItemCount",
                                                              &pliCommandCondition_ItemCount_Metadata::s_instance,
                                                              s_commandCondition_ItemCountProperties, 4);
} // namespace
} // namespace ZendelGame
