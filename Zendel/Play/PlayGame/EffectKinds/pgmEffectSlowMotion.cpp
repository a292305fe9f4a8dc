/*
 * Changes the time scale of the subject's world by lending a request node to the game state's
 * stack of modifiers. The node is a member of the effect, so the stack points into the effect's
 * own memory and the node must be out of it before the effect is destroyed. onStart links it,
 * onStop unlinks it through the game state, and the destructor covers a node that is still linked.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSlowMotion.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSlowMotion.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSlowMotion::s_classDefinition;

const char* pgmEffectSlowMotion::getRegisteredName() { return "EffectSlowMotion"; }

gcoGameObject* pgmEffectSlowMotion::create()
{
    return CommonCore::create<pgmEffectSlowMotion>("PlayGame\\pgmEffectSlowMotion.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSlowMotionRegistered =
    pgmEffectSlowMotion::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectSlowMotion),
                                                           &pgmEffectSlowMotion::getRegisteredName,
                                                           &pgmEffectSlowMotion::create);

namespace
{
// The game state of the world the effect runs in.
pgmGAcGameState* slowMotionGameState(const pgmEffectInstanceContext* context)
{
    const gcoGameActor* subject = context ? context->getSubject() : nullptr;
    return subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
}
} // namespace

pgmEffectSlowMotion::~pgmEffectSlowMotion()
{
    // The stop hook normally took it out; the context may be gone by now,
    // so the stack is reached through the node itself.
    if (m_request.owner)
        m_request.owner->unlink(&m_request);
}

void pgmEffectSlowMotion::unlinkRequest()
{
    // Makes a second call harmless, and covers an effect whose start found no game state.
    if (!m_request.isLinked())
        return;
    // If the game state can't be reached the node stays linked, and the destructor removes it
    // through its owner.
    if (pgmGAcGameState* state = slowMotionGameState(m_context))
        state->removeTimeScaleModifier(&m_request);
}

bool pgmEffectSlowMotion::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently | kFlagStartBeforeStop;
    return bound;
}

void pgmEffectSlowMotion::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectSlowMotion*>(m_definition);
    pgmGAcGameState* state = slowMotionGameState(m_context);
    // A node that is already linked must not be added again, since it can hold only one place in
    // the stack.
    if (!definition || !state || m_request.isLinked())
        return;
    m_request.type = 0;
    // Filled in before linking, so the stack sees the final value when it takes the node; 0.5 asks
    // for half speed.
    m_request.value = float(definition->value);
    state->addTimeScaleModifier(&m_request);
}

void pgmEffectSlowMotion::onStop()
{
    // Done before the base stop, because finding the game state needs m_context and its subject.
    unlinkRequest();
    pgmEffect::onStop();
}
} // namespace ZendelGame
