/*
 * Makes the kid's fight known to the library as "behaviourFightKid", with a serialise callback
 * that handles only a version 1 section.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightKid.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightKidSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // A field added later would need version 2 here and a check of the stored version, as the
    // patrol does.
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightKid::getStaticMetadata(), element));
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourFightKidCallbacks(nullptr, &pliBehaviourFightKidSerializeKind, nullptr, nullptr,
                                                         &pliBehaviourFightKid::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightKid, "behaviourFightKid", &s_pliBehaviourFightKidCallbacks)
} // namespace ZendelGame
