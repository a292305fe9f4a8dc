/*
 * Compares the game state's companion count with one required number. The answer depends on the
 * world of the context and not on its subject. The check function wraps the public test method in
 * the cache call, while the definition and callback record attach the check, copy and serialize
 * functions to the library type. The single field is also exposed to the editor through the
 * property table at the end.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_TeamMemberCount.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// The lambda refers to the condition and context by reference, so both must outlive the
// checkWithCache call, as they do here. The cache is passed on to test, which does not read it.
bool commandCondition_TeamMemberCountCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                               const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_TeamMemberCount*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_TeamMemberCount::kCacheKeyMode,
        [&] { return pliCommandCondition_TeamMemberCount::test(condition, context, cache); });
}

// The element must be of this type, since the cast is unchecked. The version object is created
// before the field is passed to the archive.
bool commandCondition_TeamMemberCountSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_TeamMemberCount*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_TeamMemberCount::getStaticMetadata(), element));
    pliCommandCondition::serializeInt(archive, "Count", record.count.m_value);
    return true;
}

// Copies the one field this type adds and leaves the base condition's fields alone.
void commandCondition_TeamMemberCountCopyKind(const gliLibInstanciableElt* sourceElement,
                                              gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_TeamMemberCount*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_TeamMemberCount*>(targetElement);
    target.count = source.count;
}

gliLibInstanciableEltDef
    s_commandCondition_TeamMemberCountCallbacks(&commandCondition_TeamMemberCountCopyKind,
                                                &commandCondition_TeamMemberCountSerializeKind, nullptr, nullptr,
                                                &pliCommandCondition_TeamMemberCount::s_definition);
} // namespace

// Needs no run-time constructor call, so other static initializers can read it in any order.
constinit pliCommandConditionDefinition
    pliCommandCondition_TeamMemberCount::s_definition(&pliCommandCondition_TeamMemberCount_Metadata::s_instance,
                                                      &commandCondition_TeamMemberCountCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_TeamMemberCount, "TeamMemberCount",
                                  &s_commandCondition_TeamMemberCountCallbacks)

bool pliCommandCondition_TeamMemberCount::test(const pliCommandCondition_TeamMemberCount& condition,
                                               const pliConditionContext& context, pliConditionCache* cache)
{
    // The game state is looked up anew each time test runs; no pointer is kept between calls.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    // Without a game state the result is false even for a count of 0. Otherwise the match is
    // exact: a count of 2 fails with 3 companions, and 0 holds only when there are none. Widening
    // the companion count to 64 bits keeps the comparison signed, so a negative count can't match
    // a large unsigned value by wrapping.
    return gameState && static_cast<int64_t>(gameState->getCompanionCount()) == static_cast<int32_t>(condition.count);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_TeamMemberCountProperty0("TEAMMEMBERCOUNT\\Count", nullptr,
                                                                  gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_commandCondition_TeamMemberCountProperties[] = {
    &s_commandCondition_TeamMemberCountProperty0};
// Attaches the accessors while statics are being initialized; the descriptor must therefore be
// defined earlier in this translation unit.
[[maybe_unused]] const bool s_commandCondition_TeamMemberCountPropertiesReady =
    (s_commandCondition_TeamMemberCountProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_TeamMemberCount::count>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_TeamMemberCount::count>, 0, 0, 0, nullptr),
     true);
// The 1 is the array's length and must grow with it.
gcoLibPropertyTable
    s_commandCondition_TeamMemberCountPropertyTable("pliCommandCondition_TeamMemberCount",
                                                    &pliCommandCondition_TeamMemberCount_Metadata::s_instance,
                                                    s_commandCondition_TeamMemberCountProperties, 1);
} // namespace
} // namespace ZendelGame
