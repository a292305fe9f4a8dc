/*
 * Implements one command kind that unlocks a single diary page, from its stored text to its effect
 * in the game. The callback table ties copying, archiving and the kind's record to the type's
 * metadata, and the list runner reaches execute through that record. At run time the page text
 * goes from the element to the diary controller of the game state in the context's world. The
 * property table at the end exposes the same text for editing.
 */
#include "Play/PlayLibrary/Commands/pliComAction_UnlockDiaryPage.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_UnlockDiaryPageSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The cast is unchecked, so this callback may only be attached to the metadata of this kind.
    auto& record = *static_cast<pliComAction_UnlockDiaryPage*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_UnlockDiaryPage::getStaticMetadata(), element));
    // When reading, a missing key leaves the page null rather than keeping its earlier text.
    pliCommandActionLibItem::serializeText(archive, "Quest", record.page);
    return true;
}

void comAction_UnlockDiaryPageCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_UnlockDiaryPage*>(sourceElement);
    auto& target = *static_cast<pliComAction_UnlockDiaryPage*>(targetElement);
    target.page.assign(source.page.get());
}

// The last argument is the extra word that getDefinition casts back to a record, so it must point
// to a pliCommandActionLibItemDefinition.
gliLibInstanciableEltDef s_comAction_UnlockDiaryPageCallbacks(&comAction_UnlockDiaryPageCopyKind,
                                                              &comAction_UnlockDiaryPageSerializeKind, nullptr, nullptr,
                                                              &pliComAction_UnlockDiaryPage::s_definition);
} // namespace

// Constant initialization makes the record complete before any load-time code runs, so it can be
// listed whatever order the source files initialize in. The 0 puts the command in the first pass.
constinit pliCommandActionLibItemDefinition
    pliComAction_UnlockDiaryPage::s_definition(&pliComAction_UnlockDiaryPage_Metadata::s_instance,
                                               &pliComAction_UnlockDiaryPage::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_UnlockDiaryPage, "UnlockDiaryPage",
                                  &s_comAction_UnlockDiaryPageCallbacks)

bool pliComAction_UnlockDiaryPage::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_UnlockDiaryPage*>(command);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    pgmGCoDiaryController* diary = gameState ? gameState->getDiaryController() : nullptr;
    // A missing game state and a missing diary controller both end here. The list runner ignores
    // the false and goes on with the next command.
    if (!diary)
        return false;
    diary->unlockPage(action.page.get());
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_UnlockDiaryPageProperty0("DIARY\\DiaryPage", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_UnlockDiaryPageProperties[] = {&s_comAction_UnlockDiaryPageProperty0};
// The accessors are attached at load, after the descriptor above is constructed; the comma
// expression only serves to run init from an initializer.
[[maybe_unused]] const bool s_comAction_UnlockDiaryPagePropertiesReady =
    (s_comAction_UnlockDiaryPageProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_UnlockDiaryPage::page>,
         &pliLibPropertyAccessor::setText<&pliComAction_UnlockDiaryPage::page>, 0, 0, 0, nullptr),
     true);
// The final 1 is the number of entries in the property array and must grow with it.
gcoLibPropertyTable s_comAction_UnlockDiaryPagePropertyTable("UnlockDiaryPage",
                                                             &pliComAction_UnlockDiaryPage_Metadata::s_instance,
                                                             s_comAction_UnlockDiaryPageProperties, 1);
} // namespace
} // namespace ZendelGame
