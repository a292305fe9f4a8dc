/*
 * Tells whether the character now under control is the player character at the index held by the
 * condition. Both characters come from the same game state and are compared as pointers, so
 * identity counts and not some property they share. The check kind puts the cache call in front of
 * test, the callback table carries the record to the library, and the property table lets the
 * editor read and set the index.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ControlledPlayer.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_ControlledPlayerCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_ControlledPlayer*>(element);
    // The test is handed the cache as well, to keep the signature the other kinds use, but reads
    // nothing from it.
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_ControlledPlayer::kCacheKeyMode,
        [&] { return pliCommandCondition_ControlledPlayer::test(condition, context, cache); });
}

bool commandCondition_ControlledPlayerSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_ControlledPlayer*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_ControlledPlayer::getStaticMetadata(), element));
    pliCommandCondition::serializeEnum(archive, "ControlledPlayer", record.type.m_value, pliLibEPlayerTypeEnumDict);
    return true;
}

void commandCondition_ControlledPlayerCopyKind(const gliLibInstanciableElt* sourceElement,
                                               gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_ControlledPlayer*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_ControlledPlayer*>(targetElement);
    // Fills the field of an existing element; the target must already be of this kind, as the
    // casts above do not check it.
    target.type = source.type;
}

// The last argument is the word through which a condition of this kind finds its record, and from
// there its check.
gliLibInstanciableEltDef
    s_commandCondition_ControlledPlayerCallbacks(&commandCondition_ControlledPlayerCopyKind,
                                                 &commandCondition_ControlledPlayerSerializeKind, nullptr, nullptr,
                                                 &pliCommandCondition_ControlledPlayer::s_definition);
} // namespace

// No target test is given, so targetTest stays null and the question has to be asked through check
// with the whole condition.
constinit pliCommandConditionDefinition
    pliCommandCondition_ControlledPlayer::s_definition(&pliCommandCondition_ControlledPlayer_Metadata::s_instance,
                                                       &commandCondition_ControlledPlayerCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_ControlledPlayer, "ControlledPlayer",
                                  &s_commandCondition_ControlledPlayerCallbacks)

bool pliCommandCondition_ControlledPlayer::test(const pliCommandCondition_ControlledPlayer& condition,
                                                const pliConditionContext& context, pliConditionCache* cache)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    if (!gameState)
        return false;
    pgmGAcCharacter* controlled = gameState->getControlledCharacter();
    // The null test matters: if both lookups gave null, the bare comparison would hold with nobody
    // under control. With type 1 the condition holds when the controlled character is the very
    // object returned for index 1. The cast turns a negative type into a large index, -1 into
    // 4294967295, so the lookup has to cope with indexes beyond the players.
    return controlled && controlled == gameState->getPlayerCharacter(static_cast<uint32_t>(condition.type.m_value));
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_ControlledPlayerProperty0("PLAYER\\ControlledPlayer", nullptr,
                                                                   gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_ControlledPlayerProperties[] = {
    &s_commandCondition_ControlledPlayerProperty0};
// The flag itself is not read; it exists so that its initializer runs at load. Removing it would
// leave the descriptor without its accessors and dictionary.
[[maybe_unused]] const bool s_commandCondition_ControlledPlayerPropertiesReady =
    (s_commandCondition_ControlledPlayerProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_ControlledPlayer::type>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_ControlledPlayer::type>, 0, 0, 0,
         pliLibEPlayerTypeEnumDict),
     true);
gcoLibPropertyTable
    s_commandCondition_ControlledPlayerPropertyTable("pliCommandCondition_ControlledPlayer",
                                                     &pliCommandCondition_ControlledPlayer_Metadata::s_instance,
                                                     s_commandCondition_ControlledPlayerProperties, 1);
} // namespace
} // namespace ZendelGame
