#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAttached::s_classDefinition;

const char* pgmEffectAttached::getRegisteredName() { return "EffectAttached"; }

gcoGameObject* pgmEffectAttached::create()
{
    return CommonCore::create<pgmEffectAttached>("PlayGame\\pgmEffectAttached.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pgmEffectAttached::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectAttached), &pgmEffectAttached::getRegisteredName,
    &pgmEffectAttached::create);

bool pgmEffectAttached::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently;
    return bound;
}

bool pgmEffectAttached::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    getModelDescription(m_description);
    return bound;
}

void pgmEffectAttached::getModelDescription(pgmEffectModelDescription& out) const
{
    const auto* definition = static_cast<const pliEffectAttached*>(m_definition);
    out.modelFile = CommonCore::zdFileName();
    out.attachNode.clear();
    out.referenceNode.clear();
    if (!definition)
        return;
    const char* file = definition->filename.c_str();
    if (file && file[0])
    {
        out.modelFile.set(file);
        out.modelFile.changeExtension(".pgz");
    }
    out.attachNode = definition->attachNode.c_str();
}

void pgmEffectAttached::getAttachNode(Zendel::zdiSceneNode* out) { *out = 0; }

void pgmEffectAttached::getAttachActor(Zendel::zdiSceneNode* out) const
{
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    *out = subject ? subject->getSceneNode() : 0;
}

void pgmEffectAttached::onStart()
{
    pgmEffect::onStart();
    m_object = 0;
    getAttachNode(&m_object);
    if (m_object == 0 || m_description.attachNode.isEmpty())
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const auto* definition = static_cast<const pliEffectAttached*>(m_definition);
    if (!scene || !definition)
        return;
    CommonCore::zdMatrix44 local;
    pliEffectAttached::getLocalMatrix(*definition, local);
    Zendel::zdiSceneNode carrier = 0;
    getAttachActor(&carrier);
    scene->setModelTransform(m_object, &local.m[0][0]);
    scene->attachModelToObject(m_object, carrier, m_description.attachNode.c_str());
}

void pgmEffectAttached::onStop()
{
    pgmEffect::onStop();
    if (m_object == 0)
        return;
    if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
    {
        scene->detachModel(m_object);
        scene->destroyObject(m_object);
    }
    m_object = 0;
}

void pgmEffectAttached::onActorEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
        finishIfRunning();
}
} // namespace ZendelGame
