#include "Play/PlayGame/Actions/pgmActionBlender.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiAnimationService.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmAction.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmActionBlender::s_classDefinition;

const char* pgmActionBlender::getRegisteredName() { return "ActionBlender"; }

// Not created by name: controllers embed their blender.
[[maybe_unused]] static const bool s_actionBlenderRegistered = pgmActionBlender::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmActionBlender), &pgmActionBlender::getRegisteredName);

namespace
{
// Whether a comes strictly before b in the blend order: higher priority
// first, then the higher slot.
bool comesFirst(const pgmAction* a, const pgmAction* b)
{
    const int32_t pa = a->getPriority();
    const int32_t pb = b->getPriority();
    return pa > pb || (pa == pb && a->getSlotIndex() > b->getSlotIndex());
}
} // namespace

bool pgmActionBlender::copyInto(gcoGameObject*) const { return true; }

bool pgmActionBlender::isDebugDisplayEnabled() const { return gcoGameObject::isDebugDisplayEnabled(); }

bool pgmActionBlender::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "ActionBlender");
    return gcoGameObject::serialize(archive);
}

void pgmActionBlender::setOwner(gcoGameObject* owner)
{
    gcoGameObject::setOwner(owner);
    for (pgmActionSlot& slot : slots)
        slot.setOwner(owner);
}

bool pgmActionBlender::addSlot(int32_t mask)
{
    pgmActionSlot slot;
    slot.setOwner(getOwner());
    slot.blender = this;
    slot.mask = mask;
    // A blender has a slot or three: room for exactly what is asked, not a
    // growth step of twenty.
    return slots.reserve(slots.getCount() + 1) && slots.pushBack(slot);
}

void pgmActionBlender::resetSlots()
{
    for (pgmActionSlot& slot : slots)
    {
        slot.state = pgmActionSlotState_IDLE;
        slot.handle = 0;
        slot.current.clear();
        slot.setOwner(getOwner());
    }
}

void pgmActionBlender::requestStopEffects()
{
    for (pgmActionSlot& slot : slots)
        if (pgmActionEffectLifeController* controller = slot.current.getLifeController())
            controller->requestStop();
}

void pgmActionBlender::stopAll()
{
    for (pgmActionSlot& slot : slots)
    {
        slot.current.abort();
        slot.handle = 0;
        slot.state = pgmActionSlotState_IDLE;
        slot.current = pgmActionAnimation();
    }
    const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(getOwner());
    if (Zendel::zdiAnimationService* animations =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
        if (actor && actor->getEngineObject())
            animations->resetAnimations(actor->getEngineObject());
}

void pgmActionBlender::stopByMask(int32_t mask, int32_t maxPriority, float blendTime)
{
    for (pgmActionSlot& slot : slots)
        if ((slot.mask & mask) != 0 && (!slot.current.action || slot.current.action->getPriority() <= maxPriority))
            slot.stop(blendTime);
}

void pgmActionBlender::stopUpToPriority(int32_t maxPriority, float blendTime)
{
    for (pgmActionSlot& slot : slots)
        if (slot.current.action && slot.current.action->getPriority() <= maxPriority)
            slot.stop(blendTime);
}

void pgmActionBlender::stopAction(const pgmAction* action, float blendTime)
{
    for (pgmActionSlot& slot : slots)
        if (slot.current.action == action)
            slot.stop(blendTime);
}

void pgmActionBlender::stopByActionData(const pliActionInfo* data, float blendTime)
{
    for (pgmActionSlot& slot : slots)
        if (slot.current.actionData == data)
            slot.stop(blendTime);
}

void pgmActionBlender::stopByAnimationHandle(int32_t handle, float blendTime)
{
    for (pgmActionSlot& slot : slots)
        if (slot.current.action && slot.current.action->animationHandle == handle)
            slot.stop(blendTime);
}

bool pgmActionBlender::forgetAction(const pgmAction* action)
{
    bool referenced = false;
    for (pgmActionSlot& slot : slots)
        for (pgmActionAnimation* record : {&slot.current, &slot.blendPlan.from, &slot.blendPlan.to})
            if (record->action == action)
            {
                record->action = nullptr;
                referenced = true;
            }
    while (requestedActions.removeValue(const_cast<pgmAction*>(action)))
    {
    }
    return referenced;
}

void pgmActionBlender::onAnimationEvent(const gcoGameEvent& event)
{
    pendingTime = -1.0f;
    for (pgmActionSlot& slot : slots)
        if (slot.onAnimationEvent(event))
            pendingTime = Zendel::zdiAnimationEventTime(event.param1);
}

void pgmActionBlender::blend(int32_t mask, float time)
{
    pendingTime = -1.0f;
    // A slot's plan is the one made with the last action offered to it (in
    // the order below) whose priority was at least the slot's, else the one
    // made with nothing; a plan with nothing leaves the slot's priority LOW.
    // A plan sets every field of the slot's plan and reads none of the last
    // one, and an action makes its records without changing itself, so a
    // slot is planned with nothing only when no action was planned for it:
    // a busy slot then asks one transition question a blend, not two. Slots
    // past the first 64 (none in a character) are planned with nothing
    // first.
    pgmActionSlot* const first = slots.getItems();
    const int32_t slotCount = slots.getCount();
    constexpr int32_t kTracked = 64;
    for (int32_t index = kTracked; index < slotCount; ++index)
        first[index].plan(nullptr);

    pgmAction** actions = requestedActions.getItems();
    const int32_t count = requestedActions.getCount();
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (!comesFirst(actions[i], actions[j]))
            {
                pgmAction* swap = actions[i];
                actions[i] = actions[j];
                actions[j] = swap;
            }

    uint64_t planned = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        pgmAction* action = actions[i];
        pgmActionSlot* slot = findSlot(action->getSlotMask());
        if (!slot)
            continue;
        const int32_t index = int32_t(slot - first);
        const bool tracked = index < kTracked;
        const bool fresh = tracked && (planned & (uint64_t(1) << index)) == 0;
        const int32_t floor = fresh ? int32_t(pgmActionPriority_LOW) : slot->currentPriority;
        if (action->getPriority() >= floor)
        {
            slot->plan(action);
            if (tracked)
                planned |= uint64_t(1) << index;
        }
    }
    for (int32_t index = 0; index < slotCount && index < kTracked; ++index)
        if ((planned & (uint64_t(1) << index)) == 0)
            first[index].plan(nullptr);

    for (pgmActionSlot& slot : slots)
        if ((slot.mask & mask) != 0)
            slot.apply(time);
}

pgmActionSlot* pgmActionBlender::findSlot(int32_t mask)
{
    for (pgmActionSlot& slot : slots)
        if ((slot.mask & mask) != 0)
            return &slot;
    return nullptr;
}

// --- the property table "ActionBlender": its first slot of each kind.
namespace
{
template <int32_t Mask> bool getSlot(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmActionBlender* blender = gcoInstanceAs<pgmActionBlender>(object);
    if (!blender || !out)
        return false;
    *out = blender->findSlot(Mask);
    return true;
}

gcoPropertyDescriptor describeSlot(const char* name, bool (*get)(gcoGameObject**, gcoGameObject**, int32_t))
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::OBJECT, false);
    descriptor.value.init(get, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_actionBlenderDescriptors[] = {
    describeSlot("SLOT\\Displacement", &getSlot<pgmActionSlotMask_DISPLACEMENT>),
    describeSlot("SLOT\\Action", &getSlot<pgmActionSlotMask_ACTION>),
    describeSlot("SLOT\\Facial", &getSlot<pgmActionSlotMask_FACIAL>),
};
constexpr uint32_t kActionBlenderPropertyCount =
    sizeof(s_actionBlenderDescriptors) / sizeof(s_actionBlenderDescriptors[0]);
gcoDescriptorPointers<kActionBlenderPropertyCount> s_actionBlenderDescriptorList(s_actionBlenderDescriptors);
gcoPropertyTable s_actionBlenderPropertyTable("ActionBlender", &pgmActionBlender::s_classDefinition,
                                              s_actionBlenderDescriptorList.items, kActionBlenderPropertyCount);
} // namespace
} // namespace ZendelGame
