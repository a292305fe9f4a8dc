/*
 * Asks the top GUI state to end the game. The command has no fields of its own, so the copy
 * callback does nothing and the serialize callback just opens a section. The callbacks record ties
 * both to the type and points to s_definition, which carries execute.
 */
#include "Play/PlayLibrary/Commands/pliComAction_EndGame.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

namespace ZendelGame
{
namespace
{
bool comAction_EndGameSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Constructed for its effect on the archive: a command without fields still has its own
    // version-1 section, so fields added later can be told apart by the stored version.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_EndGame::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void comAction_EndGameCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_comAction_EndGameCallbacks(&comAction_EndGameCopyKind, &comAction_EndGameSerializeKind,
                                                      nullptr, nullptr, &pliComAction_EndGame::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_EndGame::s_definition(&pliComAction_EndGame_Metadata::s_instance, &pliComAction_EndGame::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_EndGame, "EndGame", &s_comAction_EndGameCallbacks)

bool pliComAction_EndGame::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)command;
    (void)context;
    // Unlike the other session commands, a game that cannot be ended is a failure.
    puiStateTop* top = puiStateTop::getInstance();
    if (!top)
        return false;
    top->endGame();
    // True means the request reached the top state; endGame reports nothing back here.
    return true;
}
} // namespace ZendelGame
