#include "Play/PlayGame/pgmEffectFactory.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/pgmCondition.h"
#include "Play/PlayGame/pgmEffectImpact.h"
#include "Play/PlayGame/pgmEffectImpactor.h"
#include "Play/PlayGame/pgmEffectLoot.h"
#include "Play/PlayGame/pgmEffectManager.h"
#include "Play/PlayGame/pgmEffectSet.h"
#include "Play/PlayGame/pgmEffectSkillSetFurtive.h"
#include "Play/PlayLibrary/pliEffectDisplayStateIcon.h"
#include "Play/PlayLibrary/pliEffectImpactor.h"
#include "Play/PlayLibrary/pliEffectLoot.h"
#include "Play/PlayLibrary/pliEffectSet.h"
#include "Play/PlayLibrary/pliEffectTick.h"
#include "Play/PlayLibrary/pliSkillEffectSetFurtive.h"

namespace ZendelGame
{
pgmEffectFactory* pgmEffectFactory::get()
{
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    return manager ? &manager->getFactory() : nullptr;
}

pgmEffect* pgmEffectFactory::createEffect(const pliEffect* definition)
{
    if (!definition)
        return nullptr;
    // Kinds derived from a set that run as their own class come first; they
    // have none yet.
    if (definition->isKindOf(pliEffectTick::getStaticMetadata()) ||
        definition->isKindOf(pliEffectDisplayStateIcon::getStaticMetadata()))
        return nullptr;
    gcoGameObject* made = nullptr;
    // The impactor is a set that launches its children itself, at the blow.
    if (definition->isKindOf(pliEffectImpact::getStaticMetadata()))
        made = pgmEffectImpact::create();
    else if (definition->isKindOf(pliEffectImpactor::getStaticMetadata()))
        made = pgmEffectImpactor::create();
    else if (definition->isKindOf(pliEffectSet::getStaticMetadata()))
        made = pgmEffectSet::create();
    else if (definition->isKindOf(pliSkillEffectSetFurtive::getStaticMetadata()))
        made = pgmEffectSkillSetFurtive::create();
    else if (definition->isKindOf(pliEffectLoot::getStaticMetadata()))
        made = pgmEffectLoot::create();
    auto* effect = static_cast<pgmEffect*>(made);
    if (!effect)
        return nullptr;
    ++m_effectsMade;
    if (!effect->bindDefinition(definition) && !pgmEffectManager::isDebugDrawOn())
    {
        releaseEffect(effect);
        return nullptr;
    }
    return effect;
}

void pgmEffectFactory::releaseEffect(pgmEffect* effect)
{
    if (!effect)
        return;
    ++m_effectsReleased;
    // Its condition comes back here before the effect goes (its children,
    // released by its destructor, do the same).
    releaseCondition(effect->takeCondition());
    effect->destroy(gcoGameObject::kDestroyFree);
}

pgmCondition* pgmEffectFactory::createCondition(const pliCommandCondition* definition)
{
    if (!definition)
        return nullptr;
    auto* condition = CommonCore::create<pgmCondition>("PlayGame\\pgmEffectFactory.cpp", __LINE__);
    if (!condition)
        return nullptr;
    ++m_conditionsMade;
    if (!condition->setDefinition(definition))
    {
        releaseCondition(condition);
        return nullptr;
    }
    return condition;
}

void pgmEffectFactory::releaseCondition(pgmCondition* condition)
{
    if (!condition)
        return;
    ++m_conditionsReleased;
    condition->destroy(gcoGameObject::kDestroyFree);
}
} // namespace ZendelGame
