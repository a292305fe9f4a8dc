/*
 * Keeps the state of one action: its phase, its random pick, its interruption and the effect
 * container it watches. Animation records drive it: begin marks a start, onInterrupted a cut, and
 * makeAnimation tells what comes next, an empty record meaning that the action is over. There are
 * two ways to part from the container: stop, finish and onInterrupted only cease watching it,
 * while a releasing reset and the destructor also ask the effect manager to end it. The owner must
 * be set for the action to find its controller.
 */
#include "Play/PlayGame/Actions/pgmAction.h"

#include "Play/PlayGame/Actions/pgmActionAnimation.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

#include <cmath>

namespace ZendelGame
{
pgmAction::~pgmAction()
{
    // The owner is dropped first, so nothing below can reach a controller through it. Virtual
    // calls made from here run this class's versions, as the derived part is already gone.
    owner = nullptr;
    resetFields();
    endEffectContainer();
}

pgmEffectContainer* pgmAction::onContainerDestroyed(pgmEffectContainer* container)
{
    pgmEffectContainer* previous = m_effectContainer;
    // Only the held container is forgotten, but the held one is answered in either case. The
    // observer is not removed here, since the container itself is going away.
    if (container == m_effectContainer)
        m_effectContainer = nullptr;
    return previous;
}

void pgmAction::setEffectContainer(pgmEffectContainer* container)
{
    // The old container is left before the member changes; otherwise it would keep an observer
    // that no longer refers to it.
    if (m_effectContainer)
        m_effectContainer->removeObserver(this);
    m_effectContainer = container;
    if (container)
        container->addObserver(this);
}

void pgmAction::endEffectContainer()
{
    if (!m_effectContainer)
        return;
    // The request needs the pointer, so it comes before the link is dropped. Without a manager the
    // container is merely left.
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        manager->requestEnd(m_effectContainer);
    setEffectContainer(nullptr);
}

void pgmAction::setPhase2() { phase = pgmActionPhase_WAITING; }

void pgmAction::begin(int32_t handle)
{
    animationHandle = handle;
    phase = pgmActionPhase_STARTED;
}

bool pgmAction::leaveController()
{
    pgmGCoActionController* controller = pgmGetActionController(owner);
    return controller && controller->forgetAction(this);
}

void pgmAction::stop()
{
    // The container is left without a request to end it, so effects already launched are not cut
    // off from here.
    setEffectContainer(nullptr);
    leaveController();
    phase = pgmActionPhase_ENDED;
}

bool pgmAction::finish()
{
    setEffectContainer(nullptr);
    const bool held = leaveController();
    phase = pgmActionPhase_ENDED;
    return held;
}

void pgmAction::restart()
{
    interrupted = false;
    impactReaction = kImpactCancel;
    phase = pgmActionPhase_IDLE;
    // One draw serves until the next restart, so planning the action again and again gives the
    // same weighted entry.
    pickValue = pgmRandomFloat(0.0f, 1.0f);
}

void pgmAction::onInterrupted(float time)
{
    // With no container held, the next animation to start its effects gets a new one instead of
    // joining the interrupted effects.
    setEffectContainer(nullptr);
    interruptTime = time;
    impactReaction = pgmGetCharacterState(owner)
                         ? pgmGetCharacterStateValue(owner, pliECharacterStateType_IMPACT_REACTION)
                         : kImpactRestart;
    interrupted = true;
}

void pgmAction::onContinue() {}

void pgmAction::update(const pgmActionUpdateContext&) {}

void pgmAction::cancel() { reset(true); }

void pgmAction::resetFields()
{
    // The value -1 means no draw yet. It makes the wanted sum negative in pickWeightedIndex, which
    // then gives entry 0. The owner, blend mode and animation handle are kept.
    pickValue = -1.0f;
    interrupted = false;
    phase = pgmActionPhase_IDLE;
    impactReaction = kImpactCancel;
    reserved = 0;
}

void pgmAction::reset(bool release)
{
    resetFields();
    if (release)
    {
        endEffectContainer();
        leaveController();
    }
    else
        setEffectContainer(nullptr); // unwatched too: no stale observer is left behind
}

int32_t pgmAction::pickWeightedIndex(const pliActionInfo& data, float pickValue)
{
    float total = 0.0f;
    // Absolute values let a negative weight count by its size. With weights 1 and 3 and a pick of
    // 0.5, the total is 4 and 2 is wanted; the running sums are 1 and 4, so index 1 is chosen.
    for (const pliAnimationInfo& entry : data.sequence)
        total += std::fabs(float(entry.randomWeight));
    const float wanted = total * pickValue;
    float running = 0.0f;
    int32_t index = 0;
    for (const pliAnimationInfo& entry : data.sequence)
    {
        running += std::fabs(float(entry.randomWeight));
        // The comparison is strict, so an entry of weight 0 adds nothing and is not chosen here
        // for a pick in [0, 1].
        if (running > wanted)
            return index;
        ++index;
    }
    // Reached when no sum passes the wanted one: a pick of exactly 1, a total of 0 or an empty
    // sequence.
    return 0;
}

void pgmAction::makeAnimation(pgmActionAnimation& out, bool, const pgmActionAnimation* current,
                              const pliActionInfo* data)
{
    // The same definition means going on, not starting again, so an action whose sequence has run
    // out gets an empty record here.
    if (current && data && current->actionData == data)
    {
        copyAnimation(out, *current);
        return;
    }
    if (!data)
    {
        // Nothing to play: an empty record, never one that names entry 0 of
        // no definition.
        out = pgmActionAnimation();
        return;
    }
    int32_t index = 0;
    const uint32_t length = data->sequence.getCount();
    // The first entry's weight decides for the whole sequence: -1 means played in order from entry
    // 0, any other value a weighted pick.
    if (length > 0 && float(data->sequence[0].randomWeight) != -1.0f)
        index = pickWeightedIndex(*data, pickValue);
    out.action = nullptr;
    out.nameOverride = nullptr;
    out.actionData = data;
    // The length test also guards the modulo against division by zero.
    out.entryIndex = length > 0 ? int32_t(uint32_t(index) % length) : 0;
    out.transitionFirst = 0;
}

const pliActionInfo* pgmAction::getActionData() const { return nullptr; }

int32_t pgmAction::getPriority() const { return pgmActionPriority_NORMAL; }

int32_t pgmAction::getSlotIndex() const
{
    const pliActionInfo* data = getActionData();
    return data ? int32_t(data->slotType.get()) : int32_t(pliEAnimationSlotType_ACTION);
}

float pgmAction::getStartOffset() const { return 0.0f; }

void pgmAction::fillAnimationRequest(pgmAnimationRequest& request) const
{
    request.layer = getSlotIndex();
    const pliActionInfo* data = getActionData();
    if (data)
        request.mode = data->mode.get();
    switch (blendMode)
    {
    case pgmActionBlendMode_FROM_INFO:
    case pgmActionBlendMode_OVERLAP_LIPSYNC:
        // Without a definition the request keeps the priorities its caller put there.
        if (data)
            for (int32_t part = 0; part < 4; ++part)
                request.priorities[part] = data->getBlendPriority(part);
        break;
    case pgmActionBlendMode_BLENDED:
        request.priorities[0] = pliEAnimationPriority_NORMAL;
        request.priorities[1] = pliEAnimationPriority_NORMAL;
        request.priorities[2] = pliEAnimationPriority_LOW;
        request.priorities[3] = pliEAnimationPriority_LOW;
        break;
    default:
        request.priorities[0] = pliEAnimationPriority_HIGH;
        request.priorities[1] = pliEAnimationPriority_HIGH;
        request.priorities[2] = pliEAnimationPriority_NORMAL;
        request.priorities[3] = pliEAnimationPriority_NORMAL;
        break;
    }
    // A character whose mouth is taken (by a dialogue's lip sync) keeps it
    // free unless the action overlaps the lip sync on purpose.
    const pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(owner);
    const bool mouthAllowed = controller ? controller->isMouthAllowed() : true;
    // This comes after the switch because it must override the mouth priority, part 3, whichever
    // blend mode set it.
    if (!mouthAllowed && blendMode != pgmActionBlendMode_OVERLAP_LIPSYNC)
        request.priorities[3] = pliEAnimationPriority_NONE;
}

void pgmAction::copyAnimation(pgmActionAnimation& out, const pgmActionAnimation& animation) const
{
    const pliActionInfo* data = animation.actionData;
    const uint32_t length = data ? data->sequence.getCount() : 0;
    // Entry 1 of an ordered sequence of 3 leads to entry 2; after entry 2 the next index is 3,
    // which is not below the length, and the record comes out empty. A weighted sequence gives an
    // empty record after a single entry. The length check comes before sequence[0] is read.
    if (data && animation.entryIndex + 1 >= 0 && uint32_t(animation.entryIndex + 1) < length &&
        float(data->sequence[0].randomWeight) == -1.0f)
    {
        out.action = animation.action;
        out.actionData = data;
        out.nameOverride = animation.nameOverride;
        out.transitionFirst = animation.transitionFirst;
        out.entryIndex = animation.entryIndex + 1;
        return;
    }
    out = pgmActionAnimation();
}
} // namespace ZendelGame
