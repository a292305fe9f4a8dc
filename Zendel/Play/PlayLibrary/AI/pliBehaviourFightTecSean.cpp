/*
 * Registers Tec Sean's fight as "behaviourFightTecSean", with its runtime class and a serialise
 * callback that opens a version 1 section and stores no field.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightTecSean.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightTecSeanSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The section is opened although nothing follows it, so the type has its own version number to
    // raise if fields are added.
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightTecSean::getStaticMetadata(), element));
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourFightTecSeanCallbacks(nullptr, &pliBehaviourFightTecSeanSerializeKind, nullptr,
                                                             nullptr, &pliBehaviourFightTecSean::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightTecSean, "behaviourFightTecSean",
                                  &s_pliBehaviourFightTecSeanCallbacks)
} // namespace ZendelGame
