/*
 * Registers the mole queen's fight as "behaviourFightMoleQueen" and supplies a serialise callback
 * that opens a version 1 section and adds no field to it.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightMoleQueen.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightMoleQueenSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightMoleQueen::getStaticMetadata(), element));
    return true;
}

// Copy is the first slot and setup at creation the third; both stay null, since there is no field
// to copy and no condition to add.
gliLibInstanciableEltDef s_pliBehaviourFightMoleQueenCallbacks(nullptr, &pliBehaviourFightMoleQueenSerializeKind,
                                                               nullptr, nullptr,
                                                               &pliBehaviourFightMoleQueen::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightMoleQueen, "behaviourFightMoleQueen",
                                  &s_pliBehaviourFightMoleQueenCallbacks)
} // namespace ZendelGame
