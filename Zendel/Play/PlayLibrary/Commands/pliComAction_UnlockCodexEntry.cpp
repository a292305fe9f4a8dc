/*
 * Opens a codex entry by name through the codex controller of the world's game state. The name is
 * the command's single field, set from the archive, a copy or the editor property. execute walks
 * from world to game state to controller on each run and stores none of them, so the command stays
 * valid when the world changes. It fails only when that walk ends without a controller.
 */
#include "Play/PlayLibrary/Commands/pliComAction_UnlockCodexEntry.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_UnlockCodexEntrySerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_UnlockCodexEntry*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_UnlockCodexEntry::getStaticMetadata(), element));
    // Reading and writing share this call, so the key "Entry" is the same in both directions. The
    // editor label CodexEntry is separate and can differ.
    pliCommandActionLibItem::serializeText(archive, "Entry", record.entry);
    return true;
}

void comAction_UnlockCodexEntryCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_UnlockCodexEntry*>(sourceElement);
    auto& target = *static_cast<pliComAction_UnlockCodexEntry*>(targetElement);
    // Copies the entry's name and not any unlocked state, which is not kept in the command.
    target.entry.assign(source.entry.get());
}

gliLibInstanciableEltDef s_comAction_UnlockCodexEntryCallbacks(&comAction_UnlockCodexEntryCopyKind,
                                                               &comAction_UnlockCodexEntrySerializeKind, nullptr,
                                                               nullptr, &pliComAction_UnlockCodexEntry::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_UnlockCodexEntry::s_definition(&pliComAction_UnlockCodexEntry_Metadata::s_instance,
                                                &pliComAction_UnlockCodexEntry::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_UnlockCodexEntry, "UnlockCodexEntry",
                                  &s_comAction_UnlockCodexEntryCallbacks)

bool pliComAction_UnlockCodexEntry::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_UnlockCodexEntry*>(command);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // The conditional turns a missing game state into a null controller, so the one test below
    // covers both cases: no game state, or a game state without a controller.
    pgmGCoCodexController* codex = gameState ? gameState->getCodexController() : nullptr;
    if (!codex)
        return false;
    // The text is passed on as it stands, and true afterwards says that the controller was asked,
    // not that an entry changed.
    codex->unlockEntry(action.entry.get());
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_UnlockCodexEntryProperty0("CODEX\\CodexEntry", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_UnlockCodexEntryProperties[] = {&s_comAction_UnlockCodexEntryProperty0};
// Binds the getter and setter of entry to the descriptor at start-up. It has to follow the
// descriptor's definition, because init works on an object that must already be constructed.
[[maybe_unused]] const bool s_comAction_UnlockCodexEntryPropertiesReady =
    (s_comAction_UnlockCodexEntryProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_UnlockCodexEntry::entry>,
         &pliLibPropertyAccessor::setText<&pliComAction_UnlockCodexEntry::entry>, 0, 0, 0, nullptr),
     true);
// The name "UnlockCodexEntry" is the same string as in the type definition above; keep the two
// alike when renaming the kind.
gcoLibPropertyTable s_comAction_UnlockCodexEntryPropertyTable("UnlockCodexEntry",
                                                              &pliComAction_UnlockCodexEntry_Metadata::s_instance,
                                                              s_comAction_UnlockCodexEntryProperties, 1);
} // namespace
} // namespace ZendelGame
