/*
 * Registers a set type that adds no fields to pliBehaviourSet, so it needs no copy, init or
 * release callback of its own. What it does supply is its own run-time class.
 */
#include "Play/PlayLibrary/AI/pliBehaviourDetectionSet.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool pliBehaviourDetectionSetSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Constructing the section is the whole job: it gives this type its own version, although no
    // field follows.
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourDetectionSet::getStaticMetadata(), element));
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourDetectionSetCallbacks(nullptr, &pliBehaviourDetectionSetSerializeKind, nullptr,
                                                             nullptr, &pliBehaviourDetectionSet::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourDetectionSet, "behaviourDetectionSet",
                                  &s_pliBehaviourDetectionSetCallbacks)
} // namespace ZendelGame
