/*
 * Supplies a condition kind whose test always yields false. A check enters through the kind's
 * definition record, casts the element to this type and runs the test inside the base type's cache
 * frame. A separate callback table carries serialising and copying, and the type definition macro
 * ties that table to the type and its name. As the kind has no fields of its own, neither the test
 * nor the callbacks touch any data of the element.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// The cast is not verified at run time, so this may only be reached for elements of this kind,
// which is why it is registered in this kind's record alone.
bool commandCondition_NeverCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                     const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Never*>(element);
    return pliCommandCondition::checkWithCache(cache, context, pliCommandCondition_Never::kCacheKeyMode,
                                               [&]
                                               { return pliCommandCondition_Never::test(condition, context, cache); });
}

bool commandCondition_NeverSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Nothing reads this object afterwards: constructing it with version 1 and the type name is
    // all the kind does with the archive.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_Never::getStaticMetadata(), element));
    return true;
}

// A never-condition has no fields of its own: there is nothing to copy.
void commandCondition_NeverCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement) {}

gliLibInstanciableEltDef s_commandCondition_NeverCallbacks(&commandCondition_NeverCopyKind,
                                                           &commandCondition_NeverSerializeKind, nullptr, nullptr,
                                                           &pliCommandCondition_Never::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Never::s_definition(&pliCommandCondition_Never_Metadata::s_instance,
                                            &commandCondition_NeverCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Never, "Never", &s_commandCondition_NeverCallbacks)

bool pliCommandCondition_Never::test(const pliCommandCondition_Never& condition, const pliConditionContext& context,
                                     pliConditionCache* cache)
{
    return false;
}
} // namespace ZendelGame
