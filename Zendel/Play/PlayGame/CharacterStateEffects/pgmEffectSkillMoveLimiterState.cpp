/*
 * Finds a move limiter from the effect's subject and gives it the state held in the definition.
 * onStart asks findLimiter for the target, writes the state once and requests its own stop; the
 * effect remembers neither the limiter nor its former state, so nothing is put back later.
 * getDebugText reads the definition alone and does not show what the limiter really has.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillMoveLimiterState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdNamePattern.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectMoveLimiterState.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillMoveLimiterState::s_classDefinition;

const char* pgmEffectSkillMoveLimiterState::getRegisteredName() { return "EffectSkillMoveLimiterState"; }

gcoGameObject* pgmEffectSkillMoveLimiterState::create()
{
    return CommonCore::create<pgmEffectSkillMoveLimiterState>("PlayGame\\pgmEffectSkillMoveLimiterState.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillMoveLimiterStateRegistered =
    pgmEffectSkillMoveLimiterState::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillMoveLimiterState),
        &pgmEffectSkillMoveLimiterState::getRegisteredName, &pgmEffectSkillMoveLimiterState::create);

bool pgmEffectSkillMoveLimiterState::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

pgmMoveLimiter* pgmEffectSkillMoveLimiterState::findLimiter() const
{
    gcoGameActor* subject = getSubject();
    if (!subject)
        return nullptr;
    // The subject itself comes first: its associated object is looked at only when the subject is
    // not a limiter.
    if (auto* limiter = gcoInstanceAs<pgmMoveLimiter>(subject))
        return limiter;
    const char* name = subject->getAssociatedObject().c_str();
    if (CommonCore::isNullOrEmpty(name))
        return nullptr;
    // The name is searched in the subject's own world, and the actor found must also be a
    // pgmMoveLimiter to be of use.
    return gcoInstanceAs<pgmMoveLimiter>(pgmFindGameActor(subject->getWorld(), name));
}

void pgmEffectSkillMoveLimiterState::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectMoveLimiterState*>(m_definition);
    // Without a definition the search is skipped altogether, and without a limiter nothing is
    // written; both cases still reach the stop below.
    if (pgmMoveLimiter* limiter = definition ? findLimiter() : nullptr)
        limiter->setLimiterState(int32_t(definition->value.get()));
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillMoveLimiterState::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectMoveLimiterState*>(m_definition);
    // A missing definition is carried as -1, and a state that is neither BLOCKING nor PASSABLE
    // prints as UNKNOWN.
    const int32_t state = definition ? int32_t(definition->value.get()) : -1;
    out.format("MOVE LIMITER STATE : %s", state == pliEMoveLimiterState_BLOCKING   ? "BLOCKING"
                                          : state == pliEMoveLimiterState_PASSABLE ? "PASSABLE"
                                                                                   : "UNKNOWN");
}
} // namespace ZendelGame
