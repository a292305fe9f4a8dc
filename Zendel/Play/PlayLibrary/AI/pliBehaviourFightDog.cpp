/*
 * Registers the dog's fight under the library type name "behaviourFightDog", with a serialise
 * callback that opens a version 1 section and puts no field in it.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFightDog.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourFightDogSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourFightDog::getStaticMetadata(), element));
    return true;
}

// The first slot, the copy callback, is null because the type adds no field that would need
// copying.
gliLibInstanciableEltDef s_pliBehaviourFightDogCallbacks(nullptr, &pliBehaviourFightDogSerializeKind, nullptr, nullptr,
                                                         &pliBehaviourFightDog::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFightDog, "behaviourFightDog", &s_pliBehaviourFightDogCallbacks)
} // namespace ZendelGame
