/*
 * Makes a running dialogue let go of its streaming scheduler by setting the held resource of the
 * subject's dialogue player to 0. The command has no fields, so its copy and serialize callbacks
 * move no data of their own. The type's extension leads to s_definition, and that record leads to
 * execute.
 */
#include "Play/PlayLibrary/Commands/pliComAction_StreamingFinish.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

namespace ZendelGame
{
namespace
{
bool comAction_StreamingFinishSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // With no fields to store, constructing the version object is all the archive work there is.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_StreamingFinish::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void comAction_StreamingFinishCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_comAction_StreamingFinishCallbacks(&comAction_StreamingFinishCopyKind,
                                                              &comAction_StreamingFinishSerializeKind, nullptr, nullptr,
                                                              &pliComAction_StreamingFinish::s_definition);
} // namespace

// Being constinit, the record is complete before any dynamic initialiser runs, so start-up code
// may use it in any order.
constinit pliCommandActionLibItemDefinition
    pliComAction_StreamingFinish::s_definition(&pliComAction_StreamingFinish_Metadata::s_instance,
                                               &pliComAction_StreamingFinish::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_StreamingFinish, "StreamingFinish",
                                  &s_comAction_StreamingFinishCallbacks)

bool pliComAction_StreamingFinish::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)command;
    // A subject without a dialogue player holds nothing to release, and that case still counts as
    // success.
    if (pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject))
        player->setHeldResource(0);
    return true;
}
} // namespace ZendelGame
