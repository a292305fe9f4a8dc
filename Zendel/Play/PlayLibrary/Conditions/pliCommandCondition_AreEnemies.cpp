/*
 * Answers whether the context's subject is hostile to its target and plugs that question into the
 * condition library. A check arrives through the record's function pointer, passes through
 * checkWithCache and ends in test, which asks pgmFightManager. The callback table leads from the
 * kind to its record, and the type definition joins the table to the name "areEnemies".
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AreEnemies.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_AreEnemiesCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                          const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_AreEnemies*>(element);
    // The lambda captures the parameters and the local reference by reference, so it must run
    // before this function returns and cannot be kept for later.
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_AreEnemies::kCacheKeyMode,
        [&] { return pliCommandCondition_AreEnemies::test(condition, context, cache); });
}

bool commandCondition_AreEnemiesSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_AreEnemies::getStaticMetadata(), element));
    return true;
}

// Empty because the kind adds no fields of its own to the base condition.
void commandCondition_AreEnemiesCopyKind(const gliLibInstanciableElt* sourceElement,
                                         gliLibInstanciableElt* targetElement)
{
}

gliLibInstanciableEltDef s_commandCondition_AreEnemiesCallbacks(&commandCondition_AreEnemiesCopyKind,
                                                                &commandCondition_AreEnemiesSerializeKind, nullptr,
                                                                nullptr, &pliCommandCondition_AreEnemies::s_definition);
} // namespace

// The trailing arguments keep their defaults, so readsOnly is false and a caller may not fold
// repeated checks into one.
constinit pliCommandConditionDefinition
    pliCommandCondition_AreEnemies::s_definition(&pliCommandCondition_AreEnemies_Metadata::s_instance,
                                                 &commandCondition_AreEnemiesCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_AreEnemies, "areEnemies", &s_commandCondition_AreEnemiesCallbacks)

bool pliCommandCondition_AreEnemies::test(const pliCommandCondition_AreEnemies& condition,
                                          const pliConditionContext& context, pliConditionCache* cache)
{
    gcoGameActor* subject = context.getSubject();
    gcoGameActor* target = context.getTarget();
    // The null checks come first so that isHostile is not called with a missing actor. The subject
    // goes first, as the one whose hostility is asked about.
    return subject && target && pgmFightManager::isHostile(subject, target);
}
} // namespace ZendelGame
