/*
 * Ties the name "behaviourFightMob" to the enemy fight's metadata, its runtime class and a
 * serialise callback that opens an empty version 1 section.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightMob.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
// The element serves only to obtain the serial type name; no member is read from it or written to
// it.
bool pliBehaviourFightMobSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightMob::getStaticMetadata(), element));
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourFightMobCallbacks(nullptr, &pliBehaviourFightMobSerializeKind, nullptr, nullptr,
                                                         &pliBehaviourFightMob::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightMob, "behaviourFightMob", &s_pliBehaviourFightMobCallbacks)
} // namespace ZendelGame
