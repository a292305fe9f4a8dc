/*
 * Registers the guardless behaviour type with callbacks that archive an empty versioned section
 * and copy nothing, as the type adds no fields to its parent.
 */
#include "Play/PlayLibrary/AI/pliBehaviourUnconditional.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
bool behaviourUnconditionalSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The section is opened for its version alone; a field added later can be told apart by a
    // higher number.
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviourUnconditional::getStaticMetadata(), element));
    return true;
}

gliLibInstanciableEltDef s_behaviourUnconditionalCallbacks(nullptr, &behaviourUnconditionalSerializeKind, nullptr,
                                                           nullptr, &pliBehaviourUnconditional::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourUnconditional, "behaviourUnconditional",
                                  &s_behaviourUnconditionalCallbacks)
} // namespace ZendelGame
