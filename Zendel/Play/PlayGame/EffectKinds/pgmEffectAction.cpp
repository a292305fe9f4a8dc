/*
 * Plays a typed action on the effect's subject through that subject's action controller. schedule
 * and update each save a time that onStart later adds up, so the action begins as far in as the
 * effect's own delay and the running animation require. onStart settles the priority, asks the
 * controller whether it may interrupt, and keeps the action it got for the debug text. The
 * useDuration setting splits the ending: without it onStart requests the stop itself, with it
 * onStop stops the action by type.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAction.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAction::s_classDefinition;

const char* pgmEffectAction::getRegisteredName() { return "EffectAction"; }

gcoGameObject* pgmEffectAction::create()
{
    return CommonCore::create<pgmEffectAction>("PlayGame\\pgmEffectAction.cpp", __LINE__);
}

// The initialiser is run for its side effect, registering the class under its name and factory;
// the bool itself is not read.
[[maybe_unused]] static const bool s_effectActionRegistered =
    pgmEffectAction::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectAction),
                                                       &pgmEffectAction::getRegisteredName, &pgmEffectAction::create);

namespace
{
// Priorities an action effect of priority 0 plays at.
constexpr int32_t kPlayerActionPriority = 1;
constexpr int32_t kOtherActionPriority = 3;
} // namespace

bool pgmEffectAction::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    const auto* action = static_cast<const pliEffectAction*>(definition);
    // A null definition leaves the flags as the base set them.
    if (action && !action->useDuration)
        m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectAction::schedule()
{
    pgmEffect::schedule();
    // Copied after the base call, for onStart to add to the action's start time.
    m_scheduledStart = m_startTimer;
}

void pgmEffectAction::update(const gcoFrameData* frame)
{
    // Stored before the base update, so that an onStart reached from it sees this frame's
    // duration. A null frame counts as 0.
    m_lastFrameTime = frame ? frame->durations[0] : 0.0f;
    pgmEffect::update(frame);
}

void pgmEffectAction::stop()
{
    // Wider than onStop: this ends whatever the subject is playing, not just the type this effect
    // launched.
    if (pgmGCoActionController* actions = pgmGetActionController(m_context ? m_context->getSubject() : nullptr))
        actions->stopAllActions();
    pgmEffect::stop();
}

void pgmEffectAction::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectAction*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    pgmGCoActionController* actions = pgmGetActionController(subject);
    // A missing definition counts as dead. The life check applies to characters alone, so a
    // subject that is not a character passes, and canBeDead skips the check altogether.
    const bool dead = !definition || (!definition->canBeDead && pgmGAcCharacter::fromActor(subject) &&
                                      !pgmFightManager::isActorAlive(subject));
    if (definition && actions && !dead)
    {
        int32_t priority = int32_t(definition->priority);
        // Priority 0 is resolved from the character's type: a player gets 1, another character 3,
        // and so does one without an element. A definition priority of 5 stays 5, and a subject
        // that is not a character keeps 0.
        if (priority == 0)
            if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(subject))
            {
                const pliCharacter* element = character->getCharacterElement();
                priority = element && int32_t(element->type) == pliLibECharacterType_PLAYER ? kPlayerActionPriority
                                                                                            : kOtherActionPriority;
            }
        const int32_t type = int32_t(definition->type);
        // Type 0 plays nothing. The controller is asked with the resolved priority, not with the
        // raw 0 of the definition.
        if (type != 0 && actions->canInterrupt(priority))
        {
            // With a frame of 0.02, a scheduled start of 0.1 and a running action at 0.5, the new
            // action starts at 0.62. Without a life controller it starts at 0.12.
            float startTime = m_lastFrameTime + m_scheduledStart;
            if (pgmActionEffectLifeController* life = m_context->findActionLifeController())
                startTime += life->queryAnimationTime();
            // Set just before a launch; a refused action leaves the earlier value.
            m_playedPriority = priority;
            const pgmEffectContainer* container = m_context->getContainer();
            if (definition->transfertContext && container)
            {
                // The action's own effects see this launch, turned toward the
                // subject when it is not the one who launched it.
                pgmEffectContext launch;
                launch.setFromContext(container->getContext(), subject != m_context->getOwner() ? 1 : 0);
                m_played = actions->playActionById(type, false, startTime, priority, 0, &launch);
            }
            else
                m_played = actions->playActionById(type, false, startTime, priority, 0);
        }
    }
    // Outside the launch test, so an effect whose action was refused ends as well.
    if (definition && !definition->useDuration)
        requestStop(kStopOwnDuration);
}

void pgmEffectAction::onStop()
{
    const auto* definition = static_cast<const pliEffectAction*>(m_definition);
    if (definition && definition->useDuration)
        if (pgmGCoActionController* actions = pgmGetActionController(m_context ? m_context->getSubject() : nullptr))
            actions->stopActionById(int32_t(definition->type), -1.0f);
    pgmEffect::onStop();
}

void pgmEffectAction::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectAction*>(m_definition);
    const char* typeName = "UNKNOWN";
    const int32_t type = definition ? int32_t(definition->type) : -1;
    // The dictionary ends at an entry with a null name. A type that matches no entry keeps
    // UNKNOWN.
    for (const CommonCore::zdEnumDictionaryEntry* entry = pliLibEActionTypeEnumDict; entry->name; ++entry)
        if (entry->value == type)
        {
            typeName = entry->name;
            break;
        }
    const char* played = m_played ? m_played->id_action.getName() : nullptr;
    char text[256];
    std::snprintf(text, sizeof(text), "PLAY ACTION : %s = %s", typeName, played ? played : "");
    out = text;
}
} // namespace ZendelGame
