/*
 * Makes a working copy of a template actor found by name in the subject's world. The steps depend
 * on each other: the template is looked up, copied, the copy is placed, tied to the subject by
 * name, and enabled last. A missing template or a failed spawn skips all of the placing, yet the
 * effect still asks for its stop.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectCreateGameActor.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectCreateGameActor::s_classDefinition;

const char* pgmEffectCreateGameActor::getRegisteredName() { return "EffectCreateGameActor"; }

gcoGameObject* pgmEffectCreateGameActor::create()
{
    return CommonCore::create<pgmEffectCreateGameActor>("PlayGame\\pgmEffectCreateGameActor.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectCreateGameActorRegistered =
    pgmEffectCreateGameActor::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectCreateGameActor), &pgmEffectCreateGameActor::getRegisteredName,
        &pgmEffectCreateGameActor::create);

bool pgmEffectCreateGameActor::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectCreateGameActor::onStart()
{
    pgmEffect::onStart();
    // The attack-result code of a quick-reaction miss: the actor goes where
    // the blow landed.
    constexpr int32_t kQuickReactionMiss = 26;
    constexpr float kRaise = 100.0f;
    constexpr float kGroundSearch = 600.0f;
    const auto* definition = static_cast<const pliEffectCreateGameActor*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiWorld* world = subject ? subject->getWorld() : nullptr;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    gcoGameActor* model = definition && actors ? actors->findActorByName(world, definition->actorTag.get()) : nullptr;
    gcoGameActor* made = model ? actors->spawnInstanciableActor(world, model, nullptr) : nullptr;
    if (made)
    {
        // A later start that makes another copy overwrites this pointer; the earlier copy is not
        // destroyed here.
        m_created = made;
        const pgmAttackResult& result = m_context->getAttackResult();
        CommonCore::zdVec3 point =
            result.resultCode == kQuickReactionMiss
                ? CommonCore::zdVec3{result.impactPosition[0], result.impactPosition[1], result.impactPosition[2]}
                : m_context->computeAttachPosition(*definition->placementNode.get());
        // The ground search starts above the point, so ground slightly higher than the point, as
        // on a slope, can still be found: a point at z 20 is searched from z 120.
        point.z += kRaise;
        // On success point holds the ground position. The rotation is set in the same branch, so a
        // copy without ground takes neither the point nor the subject's rotation.
        if (pgmFindGroundPosition(world, point, kGroundSearch))
        {
            made->setPosition(point);
            made->setRotation(subject->getRotation());
        }
        // The link is a name, not a pointer. pgmEffectDirectDamage follows the same name from a
        // trap back to the actor to credit, so it is set before the copy is enabled.
        made->setAssociatedObject(subject->getName());
        made->setEnabled(true);
    }
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
