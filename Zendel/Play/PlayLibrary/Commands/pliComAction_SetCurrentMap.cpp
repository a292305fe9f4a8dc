/*
 * Hands a stored map name to the game state of the context's world when the command runs. The rest
 * lets the engine handle the command as data: the callbacks copy and archive the name, the
 * definition ties the type to execute, and the property table lets the editor read and write the
 * same field. The only state here is the name; the current map itself is kept by the game state.
 */
#include "Play/PlayLibrary/Commands/pliComAction_SetCurrentMap.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The version comes first, then the name under the key "MapName"; reading and writing share this
// one path. Renaming the key would separate existing archives from the field.
bool comAction_SetCurrentMapSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_SetCurrentMap*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_SetCurrentMap::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "MapName", record.mapName);
    return true;
}

void comAction_SetCurrentMapCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_SetCurrentMap*>(sourceElement);
    auto& target = *static_cast<pliComAction_SetCurrentMap*>(targetElement);
    target.mapName.assign(source.mapName.get());
}

// The fourth callback, which the action set uses to release its commands, is null here: the name
// is the only field this kind adds.
gliLibInstanciableEltDef s_comAction_SetCurrentMapCallbacks(&comAction_SetCurrentMapCopyKind,
                                                            &comAction_SetCurrentMapSerializeKind, nullptr, nullptr,
                                                            &pliComAction_SetCurrentMap::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_SetCurrentMap::s_definition(&pliComAction_SetCurrentMap_Metadata::s_instance,
                                             &pliComAction_SetCurrentMap::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_SetCurrentMap, "SetCurrentMap", &s_comAction_SetCurrentMapCallbacks)

bool pliComAction_SetCurrentMap::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_SetCurrentMap*>(command);
    // The game state is looked up again on each run, so the command holds no pointer that could
    // outlive a world.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // Either a world without a game state or an empty name gives false, and the current map is
    // left alone.
    if (!gameState || isEmptyText(action.mapName.get()))
        return false;
    // The result is the game state's own answer, so false can also come from there.
    return gameState->setCurrentBookMapName(action.mapName.get());
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_SetCurrentMapProperty0("CHANGEMAP\\MapName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_SetCurrentMapProperties[] = {&s_comAction_SetCurrentMapProperty0};
// Must stand before the table below, as statics of one source file are initialized in order; the
// flag exists only to run the init call.
[[maybe_unused]] const bool s_comAction_SetCurrentMapPropertiesReady =
    (s_comAction_SetCurrentMapProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_SetCurrentMap::mapName>,
         &pliLibPropertyAccessor::setText<&pliComAction_SetCurrentMap::mapName>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_SetCurrentMapPropertyTable("SetCurrentMap",
                                                           &pliComAction_SetCurrentMap_Metadata::s_instance,
                                                           s_comAction_SetCurrentMapProperties, 1);
} // namespace
} // namespace ZendelGame
