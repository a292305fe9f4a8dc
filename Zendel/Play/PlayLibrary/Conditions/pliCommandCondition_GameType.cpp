/*
 * Tests whether the running game is of one particular type. The value to compare with is a single
 * enum field, copied and serialized by the callbacks and edited through the property table. At
 * check time the adapter goes through the shared cache frame to the test, which asks the game
 * state of the context's world. Checking, storing and editing thus share the field but are reached
 * by separate routes.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_GameType.h"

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
// Turns the generic element into this kind and defers the work to a lambda, so the cache frame
// decides when the test is called. The element must be of this kind, as the cast does not verify
// it.
bool commandCondition_GameTypeCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                        const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_GameType*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_GameType::kCacheKeyMode,
        [&] { return pliCommandCondition_GameType::test(condition, context, cache); });
}

bool commandCondition_GameTypeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_GameType*>(element);
    // The scope object comes before the field and lasts until the function returns, so the value
    // is handled while version and type name are in effect.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_GameType::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEGameTypeEnumDict);
    return true;
}

void commandCondition_GameTypeCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_GameType*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_GameType*>(targetElement);
    // Plain assignment is enough for the enum wrapper; the text fields of other kinds go through
    // assign instead.
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_GameTypeCallbacks(&commandCondition_GameTypeCopyKind,
                                                              &commandCondition_GameTypeSerializeKind, nullptr, nullptr,
                                                              &pliCommandCondition_GameType::s_definition);
} // namespace

// Constant initialization lets the callbacks above, and statics elsewhere, refer to a finished
// record regardless of start-up order.
constinit pliCommandConditionDefinition
    pliCommandCondition_GameType::s_definition(&pliCommandCondition_GameType_Metadata::s_instance,
                                               &commandCondition_GameTypeCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_GameType, "gameType", &s_commandCondition_GameTypeCallbacks)

bool pliCommandCondition_GameType::test(const pliCommandCondition_GameType& condition,
                                        const pliConditionContext& context, pliConditionCache* cache)
{
    // A missing game state gives false even when the stored value is
    // pliLibEGameType_NOT_INITIALIZED. That value matches just when a game state exists and
    // reports it itself.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    return gameState && gameState->getGameType() == condition.value.m_value;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_GameTypeProperty0("GAMETYPE\\GameType", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_GameTypeProperties[] = {&s_commandCondition_GameTypeProperty0};
// Binds getter and setter to the descriptor as a side effect of initializing the flag. It has to
// remain after the descriptor, because initialization within a source file follows the order of
// definition.
[[maybe_unused]] const bool s_commandCondition_GameTypePropertiesReady =
    (s_commandCondition_GameTypeProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_GameType::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_GameType::value>, 0, 0, 0, pliLibEGameTypeEnumDict),
     true);
// Connects the property list to the type's metadata. The count is passed by hand, so an added
// property needs both a new array entry and a higher number here.
gcoLibPropertyTable s_commandCondition_GameTypePropertyTable("pliCommandCondition_GameType",
                                                             &pliCommandCondition_GameType_Metadata::s_instance,
                                                             s_commandCondition_GameTypeProperties, 1);
} // namespace
} // namespace ZendelGame
