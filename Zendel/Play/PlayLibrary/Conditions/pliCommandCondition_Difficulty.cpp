/*
 * Tests whether the game currently runs at one particular difficulty. The check adapter sends the
 * test through the shared cache frame, and the test reads the difficulty from the game state found
 * in the context's world. The chosen difficulty is one enum field, which the copy and serialize
 * callbacks and the editor property all handle. Archive and editor use the same enum dictionary,
 * so both work from one set of names.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Difficulty.h"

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
// Reached through s_definition, which pairs it with this kind's metadata; that pairing is what
// justifies the unchecked cast. The lambda refers to locals and parameters of this call and must
// not outlive it.
bool commandCondition_DifficultyCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                          const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Difficulty*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_Difficulty::kCacheKeyMode,
        [&] { return pliCommandCondition_Difficulty::test(condition, context, cache); });
}

bool commandCondition_DifficultySerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Difficulty*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Difficulty::getStaticMetadata(), element));
    // Works directly on the raw m_value inside the enum wrapper. The key "value" is part of the
    // stored format, so renaming it would break the match with existing archives.
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEDifficultyEnumDict);
    return true;
}

void commandCondition_DifficultyCopyKind(const gliLibInstanciableElt* sourceElement,
                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Difficulty*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Difficulty*>(targetElement);
    target.value = source.value;
}

// Groups the copy and serialize functions with the address of s_definition. Taking that address
// ahead of its definition is fine, since the header declares it.
gliLibInstanciableEltDef s_commandCondition_DifficultyCallbacks(&commandCondition_DifficultyCopyKind,
                                                                &commandCondition_DifficultySerializeKind, nullptr,
                                                                nullptr, &pliCommandCondition_Difficulty::s_definition);
} // namespace

// Being constant-initialized, the record can be used by dynamic initializers in any source file
// without depending on their order.
constinit pliCommandConditionDefinition
    pliCommandCondition_Difficulty::s_definition(&pliCommandCondition_Difficulty_Metadata::s_instance,
                                                 &commandCondition_DifficultyCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Difficulty, "difficulty", &s_commandCondition_DifficultyCallbacks)

bool pliCommandCondition_Difficulty::test(const pliCommandCondition_Difficulty& condition,
                                          const pliConditionContext& context, pliConditionCache* cache)
{
    // Without a game state the result is false for every value, including the default
    // pliLibEDifficulty_EASY. Otherwise the match is exact: a higher or lower difficulty does not
    // satisfy the condition.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    return gameState && gameState->getCurrentDifficulty() == condition.value.m_value;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_DifficultyProperty0("GAMETYPE\\Difficulty", nullptr, gcoPropertyType::ENUM,
                                                             false);
gcoPropertyDescriptor* const s_commandCondition_DifficultyProperties[] = {&s_commandCondition_DifficultyProperty0};
// Runs the accessor binding during static initialization; the resulting true carries no
// information. The dictionary in the last argument is what differs from a text or integer
// property, which passes nullptr there.
[[maybe_unused]] const bool s_commandCondition_DifficultyPropertiesReady =
    (s_commandCondition_DifficultyProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Difficulty::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Difficulty::value>, 0, 0, 0, pliLibEDifficultyEnumDict),
     true);
// The closing 1 is the number of entries in the array above and must be kept equal to it.
gcoLibPropertyTable s_commandCondition_DifficultyPropertyTable("pliCommandCondition_Difficulty",
                                                               &pliCommandCondition_Difficulty_Metadata::s_instance,
                                                               s_commandCondition_DifficultyProperties, 1);
} // namespace
} // namespace ZendelGame
