/*
 * Tests whether the game state's minimum difficulty is a particular value. The check adapter runs
 * the test inside the shared cache frame, and the test looks up the game state through the
 * context's world. The value is one enum field, which the callbacks copy and serialize and the
 * property table opens to the editor. Archive and editor are given the same difficulty dictionary,
 * so a difficulty is described the same way in both.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_MinDifficulty.h"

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
// Bridges the library's generic check signature and the typed test. The element has to be of this
// kind because static_cast does no run-time check, and the lambda is usable just until this call
// returns.
bool commandCondition_MinDifficultyCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                             const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_MinDifficulty*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_MinDifficulty::kCacheKeyMode,
        [&] { return pliCommandCondition_MinDifficulty::test(condition, context, cache); });
}

bool commandCondition_MinDifficultySerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_MinDifficulty*>(element);
    // Must precede the field: its lifetime spans the rest of the function, so the enum is handled
    // under version 1 and this kind's type name.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_MinDifficulty::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEDifficultyEnumDict);
    return true;
}

void commandCondition_MinDifficultyCopyKind(const gliLibInstanciableElt* sourceElement,
                                            gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_MinDifficulty*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_MinDifficulty*>(targetElement);
    // The enum is the kind's own state in full as far as the serializer is concerned, so copying
    // and storing cover the same data.
    target.value = source.value;
}

// Copy comes first and serialize second in this constructor, the reverse of nothing the compiler
// would miss: the two functions have different signatures, so a mix-up does not compile.
gliLibInstanciableEltDef s_commandCondition_MinDifficultyCallbacks(&commandCondition_MinDifficultyCopyKind,
                                                                   &commandCondition_MinDifficultySerializeKind,
                                                                   nullptr, nullptr,
                                                                   &pliCommandCondition_MinDifficulty::s_definition);
} // namespace

// The initializer consists of two addresses known at build time, which is what constinit demands.
// The record is therefore ready before the first dynamic initializer runs.
constinit pliCommandConditionDefinition
    pliCommandCondition_MinDifficulty::s_definition(&pliCommandCondition_MinDifficulty_Metadata::s_instance,
                                                    &commandCondition_MinDifficultyCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_MinDifficulty, "minDifficulty",
                                  &s_commandCondition_MinDifficultyCallbacks)

bool pliCommandCondition_MinDifficulty::test(const pliCommandCondition_MinDifficulty& condition,
                                             const pliConditionContext& context, pliConditionCache* cache)
{
    // The comparison is for equality, not for a threshold. With value set to
    // pliLibEDifficulty_EASY the condition holds just when getMinDifficulty returns that same
    // value; the current difficulty plays no part. Without a game state the result is false.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    return gameState && gameState->getMinDifficulty() == condition.value.m_value;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_MinDifficultyProperty0("GAMETYPE\\MinDifficulty", nullptr,
                                                                gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_MinDifficultyProperties[] = {
    &s_commandCondition_MinDifficultyProperty0};
// Initializing the flag is what attaches the accessors and the dictionary to the descriptor.
// Nothing reads the flag afterwards, hence maybe_unused, but removing it would leave the
// descriptor without its binding.
[[maybe_unused]] const bool s_commandCondition_MinDifficultyPropertiesReady =
    (s_commandCondition_MinDifficultyProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_MinDifficulty::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_MinDifficulty::value>, 0, 0, 0,
         pliLibEDifficultyEnumDict),
     true);
// Built last, once the descriptor has been bound, since statics here are initialized from top to
// bottom. The 1 must match the length of the property array.
gcoLibPropertyTable
    s_commandCondition_MinDifficultyPropertyTable("pliCommandCondition_MinDifficulty",
                                                  &pliCommandCondition_MinDifficulty_Metadata::s_instance,
                                                  s_commandCondition_MinDifficultyProperties, 1);
} // namespace
} // namespace ZendelGame
