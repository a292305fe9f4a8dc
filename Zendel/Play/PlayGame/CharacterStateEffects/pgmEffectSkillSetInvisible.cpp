/*
 * Writes one boolean parameter on the scene node of the subject, through the parameter service of
 * the host engine. The subject can be any actor with a node, since no character or character state
 * is involved. The write needs a definition, a node and the service; onStart collects all three
 * before it acts, then requests its own stop in either case.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetInvisible.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetInvisible.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetInvisible::s_classDefinition;

const char* pgmEffectSkillSetInvisible::getRegisteredName() { return "EffectSkillSetInvisible"; }

gcoGameObject* pgmEffectSkillSetInvisible::create()
{
    return CommonCore::create<pgmEffectSkillSetInvisible>("PlayGame\\pgmEffectSkillSetInvisible.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetInvisibleRegistered =
    pgmEffectSkillSetInvisible::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetInvisible),
        &pgmEffectSkillSetInvisible::getRegisteredName, &pgmEffectSkillSetInvisible::create);

bool pgmEffectSkillSetInvisible::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillSetInvisible::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectSetInvisible*>(m_definition);
    const gcoGameActor* subject = getSubject();
    // A node of 0 stands for none, which covers both a missing subject and an actor that has no
    // scene node.
    const Zendel::zdiSceneNode node = subject ? subject->getSceneNode() : 0;
    // The service is fetched at each start and not cached, and it may be null.
    Zendel::zdiParameterService* parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
    // The parameter is found by this string, so the spelling is part of the contract with the
    // engine.
    if (definition && node && parameters)
        parameters->setBool(node, "StopTraversal", definition->value);
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillSetInvisible::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectSetInvisible*>(m_definition);
    out.format("Invisible : %s", definition && definition->value ? "true" : "false");
}
} // namespace ZendelGame
