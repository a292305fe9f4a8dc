/*
 * Registers the worm's fight as "behaviourFightWorm", with its runtime class and a serialise
 * callback that opens a version 1 section holding no field.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightWorm.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightWormSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightWorm::getStaticMetadata(), element));
    return true;
}

// A field added to the type would also need a copy callback in the first slot, which is null now.
gliLibInstanciableEltDef s_pliBehaviourFightWormCallbacks(nullptr, &pliBehaviourFightWormSerializeKind, nullptr,
                                                          nullptr, &pliBehaviourFightWorm::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightWorm, "behaviourFightWorm", &s_pliBehaviourFightWormCallbacks)
} // namespace ZendelGame
