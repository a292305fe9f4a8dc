#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool checkKind(pliConditionCache* cache, const pliCommandCondition* element, const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Never*>(element);
    return pliCommandCondition::checkWithCache(cache, context, pliCommandCondition_Never::kCacheKeyMode,
                                               [&]
                                               { return pliCommandCondition_Never::test(condition, context, cache); });
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_Never::getStaticMetadata(), element));
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement) {}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Never::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Never::s_definition(&pliCommandCondition_Never_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Never, "Never", &s_callbacks)

bool pliCommandCondition_Never::test(const pliCommandCondition_Never& condition, const pliConditionContext& context,
                                     pliConditionCache* cache)
{
    return false;
}
} // namespace ZendelGame
