/*
 * Gives the mole's fight its library name, "behaviourFightMole", its runtime class and a serialise
 * callback that opens a version 1 section without fields.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightMole.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightMoleSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightMole::getStaticMetadata(), element));
    // There is no failure path: the callback reports success whatever the section found in the
    // archive.
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourFightMoleCallbacks(nullptr, &pliBehaviourFightMoleSerializeKind, nullptr,
                                                          nullptr, &pliBehaviourFightMole::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightMole, "behaviourFightMole", &s_pliBehaviourFightMoleCallbacks)
} // namespace ZendelGame
