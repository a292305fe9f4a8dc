/*
 * Shows or hides one named node under the subject's scene object, as a single act when the effect
 * starts. bindDefinition marks the effect as stopping itself, and onStart makes the change and
 * requests the stop in the same call. No stop hook is overridden here, so no step puts the former
 * visibility back. The class joins the effect registry during static initialisation.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSetNodeVisible.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetNodeVisible.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSetNodeVisible::s_classDefinition;

const char* pgmEffectSetNodeVisible::getRegisteredName() { return "EffectSetNodeVisible"; }

gcoGameObject* pgmEffectSetNodeVisible::create()
{
    return CommonCore::create<pgmEffectSetNodeVisible>("PlayGame\\pgmEffectSetNodeVisible.cpp", __LINE__);
}

// The bool exists only to run initWithFactory before main logic needs the class; its value is not
// read here, hence maybe_unused.
[[maybe_unused]] static const bool s_effectSetNodeVisibleRegistered =
    pgmEffectSetNodeVisible::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectSetNodeVisible), &pgmEffectSetNodeVisible::getRegisteredName,
        &pgmEffectSetNodeVisible::create);

bool pgmEffectSetNodeVisible::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // OR-ed in after the base call, so flags already set are kept. It is set even if the base
    // refuses the definition, and the base's answer is returned unchanged.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSetNodeVisible::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectSetNodeVisible*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const char* child = definition ? definition->childName.get() : nullptr;
    // A missing subject, scene service, name or bone skips the change without an error. The stop
    // below is requested either way.
    if (subject && scene && child && child[0])
        if (const Zendel::zdiSceneNode node = scene->findBone(subject->getHandle(), child))
            scene->setNodeVisible(node, definition->visible);
    requestStop(kStopOwnDuration);
}

void pgmEffectSetNodeVisible::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectSetNodeVisible*>(m_definition);
    // A null name becomes an empty string, because a null pointer for %s is undefined in snprintf.
    const char* child = definition && definition->childName.get() ? definition->childName.get() : "";
    char text[256];
    std::snprintf(text, sizeof(text), "pgmEffectSetNodeVisible %s:%s", child,
                  definition && definition->visible ? "true" : "false");
    out = text;
}
} // namespace ZendelGame
