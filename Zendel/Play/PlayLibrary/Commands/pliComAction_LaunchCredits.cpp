/*
 * Opens the credits screen by posting a navigation message to the top GUI state, instead of
 * calling that state directly as EndGame does. The command has no fields, so its copy callback is
 * empty and its serialize callback opens a section with nothing in it.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCredits.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGUI/puiStateOutgameMenuCredits.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

namespace ZendelGame
{
namespace
{
bool comAction_LaunchCreditsSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The object is needed for its work on the archive, not for its value: it gives the empty
    // command a version-1 section.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchCredits::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void comAction_LaunchCreditsCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

// Takes the definition's address, which is valid even though that record is defined further down.
gliLibInstanciableEltDef s_comAction_LaunchCreditsCallbacks(&comAction_LaunchCreditsCopyKind,
                                                            &comAction_LaunchCreditsSerializeKind, nullptr, nullptr,
                                                            &pliComAction_LaunchCredits::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchCredits::s_definition(&pliComAction_LaunchCredits_Metadata::s_instance,
                                             &pliComAction_LaunchCredits::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchCredits, "LaunchCredits", &s_comAction_LaunchCreditsCallbacks)

bool pliComAction_LaunchCredits::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)command;
    (void)context;
    // The top state's navigation (kind 9) opens the screen named by the
    // first parameter; a navigation to no screen would close the game's
    // screens and leave nothing taking input.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuCredits::kId, 0, 0);
    // Reached with or without a message pool, so a missing GUI does not count as a failure here,
    // unlike in EndGame.
    return true;
}
} // namespace ZendelGame
