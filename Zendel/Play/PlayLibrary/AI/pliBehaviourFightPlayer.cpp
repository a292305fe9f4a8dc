/*
 * Registers the fight of an AI-led player character as "behaviourFightPlayer", with a serialise
 * callback that opens a version 1 section and handles no field.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightPlayer.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightPlayerSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The section is a named local so that it lives until the function returns; an unnamed
    // temporary would end with this statement.
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightPlayer::getStaticMetadata(), element));
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourFightPlayerCallbacks(nullptr, &pliBehaviourFightPlayerSerializeKind, nullptr,
                                                            nullptr, &pliBehaviourFightPlayer::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightPlayer, "behaviourFightPlayer", &s_pliBehaviourFightPlayerCallbacks)
} // namespace ZendelGame
