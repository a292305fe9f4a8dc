/*
 * Polls the overlaps of one engine volume and turns the changes between polls into enter, stay and
 * leave calls on static triggers. createVolume makes the volume on first need for setEnabled,
 * attachToEngineActor and setFilterMask, while update does nothing until it exists. m_inside is
 * the memory between polls; each trigger in it is also observed, so that onActorDestroyed can drop
 * the pointer in time. While m_polling is set that drop only writes a null, which keeps the
 * indices steady for the loops that call out to triggers.
 */
#include "Game/GameCore/gcoStaticTriggerTarget.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoStaticTrigger.h"
#include "Game/GameCore/gcoPollMarks.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoStaticTriggerTarget::s_classDefinition;

const char* gcoStaticTriggerTarget::getRegisteredName() { return "StaticTriggerTarget"; }

[[maybe_unused]] static const bool s_staticTriggerTargetRegistered =
    gcoStaticTriggerTarget::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(gcoStaticTriggerTarget),
        &gcoStaticTriggerTarget::getRegisteredName, &gcoStaticTriggerTarget::createWithArg);

namespace
{
constexpr const char* kStaticTriggerTargetSource = "GameCore\\gcoStaticTrigger";
constexpr uint32_t kCreateLine = 93;
constexpr uint32_t kStaticTriggerTargetMarksAllocLine = 286;
constexpr uint32_t kStaticTriggerTargetMarksFreeLine = 384;

Zendel::zdiSceneService* staticTriggerTargetSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// Answers null for a null object, for one without a matching game object and for another class, so
// callers need a single test.
gcoStaticTrigger* triggerOf(Zendel::zdiEngineObject* object)
{
    return object ? gcoInstanceAs<gcoStaticTrigger>(object->getGameObject()) : nullptr;
}
} // namespace

gcoGameObject* gcoStaticTriggerTarget::createWithArg(uintptr_t id)
{
    return CommonCore::create<gcoStaticTriggerTarget>(kStaticTriggerTargetSource, kCreateLine,
                                                      static_cast<Zendel::zdiEngineId>(id));
}

gcoStaticTriggerTarget::gcoStaticTriggerTarget(Zendel::zdiEngineId engineComponent) : gcoGameComponent(engineComponent)
{
}

gcoStaticTriggerTarget::~gcoStaticTriggerTarget()
{
    if (gcoGameActor* owner = ownerActor())
        owner->removeObserver(this);
    for (gcoStaticTrigger* trigger : m_inside)
        if (trigger)
            trigger->removeObserver(this);
}

// Null when there is no owner or the owner is not an actor; the hooks can therefore be handed a
// null owner.
gcoGameActor* gcoStaticTriggerTarget::ownerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

void gcoStaticTriggerTarget::release(bool destroying)
{
    gcoGameComponent::release(destroying);
    if (!destroying)
        return;
    // A trigger may destroy itself (or another one) when told of the leave:
    // while the list is walked its destroyed entries read as null instead of
    // moving the others, so every trigger still there is told once and none
    // is touched after it is gone.
    const uint8_t polling = m_polling;
    m_polling = 1;
    for (int32_t i = 0; i < m_inside.getCount(); ++i)
    {
        gcoStaticTrigger* trigger = m_inside[i];
        if (!trigger)
            continue;
        if (trigger->notifiesLeave())
            trigger->onTargetLeave(ownerActor());
        // The leave call may have destroyed the trigger, in which case onActorDestroyed has put
        // null here and the pointer must not be used again.
        if (m_inside[i] == trigger)
            trigger->removeObserver(this);
    }
    m_polling = polling;
    m_inside.clear();
}

void gcoStaticTriggerTarget::setEnabled(bool enabled)
{
    gcoGameComponent::setEnabled(enabled);
    if (createVolume())
        m_volume->setEnabled(enabled);
}

void gcoStaticTriggerTarget::attachToEngineActor(Zendel::zdiHandle handle, uintptr_t unused)
{
    gcoGameComponent::attachToEngineActor(handle, unused);
    // createVolume stands before the m_attached test because making a new volume resets that flag.
    // The flag is set only after a successful attach, so a failed one is tried again at the next
    // call.
    if (handle == 0 || !createVolume() || m_attached)
        return;
    Zendel::zdiSceneService* scene = staticTriggerTargetSceneService();
    Zendel::zdiEngineObject* object = scene ? scene->getObjectLink(handle) : nullptr;
    if (object && object->attachComponent(m_targetId))
        m_attached = 1;
}

void gcoStaticTriggerTarget::onAttach()
{
    // The owner is observed too, so that a target outliving it (the engine
    // destroys its objects in any order) never names a freed actor.
    if (gcoGameActor* owner = ownerActor())
        owner->addObserver(this);
}

void gcoStaticTriggerTarget::onDetach()
{
    if (gcoGameActor* owner = ownerActor())
        owner->removeObserver(this);
}

// The owner and the triggers inside are both observed, so the owner is sorted out first. The actor
// is being destroyed, so its pointer serves only for comparison and is not followed.
void gcoStaticTriggerTarget::onActorDestroyed(gcoGameActor* actor)
{
    if (actor && actor == getOwner())
    {
        m_owner = nullptr;
        return;
    }
    const int32_t index = m_inside.findIndex(static_cast<gcoStaticTrigger*>(actor));
    if (index < 0)
        return;
    if (m_polling)
        m_inside[index] = nullptr;
    else
        removeInside(index);
}

bool gcoStaticTriggerTarget::createVolume()
{
    // A nonzero id marks the volume as made. The members are set only after the host has delivered
    // both id and volume, so a refusal leaves them at zero and the next call tries again.
    if (m_targetId != 0)
        return m_volume != nullptr;
    Zendel::zdiSceneService* scene = staticTriggerTargetSceneService();
    if (!scene)
        return false;
    Zendel::zdiHandle carrier = 0;
    getEngineHandle(&carrier);
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* volume = nullptr;
    if (!scene->createTriggerShape(&id, carrier, &volume) || id == 0 || !volume)
        return false;
    m_targetId = id;
    m_volume = volume;
    m_attached = 0;
    // The room for those inside is made with the volume, not when the first
    // one enters in the middle of play; a refusal leaves it to that entry.
    m_inside.reserve(CommonCore::zdVector<gcoStaticTrigger*>::kGrowth);
    return true;
}

void gcoStaticTriggerTarget::setFilterMask(uint32_t mask)
{
    if (createVolume())
        m_volume->setFilterMask(mask);
}

// Fills the gap with the last entry, so the order is not kept: removing index 1 from A, B, C
// leaves A, C. Loops that remove while walking must therefore run from the end.
void gcoStaticTriggerTarget::removeInside(int32_t index)
{
    m_inside[index] = m_inside.back();
    m_inside.popBack();
}

void gcoStaticTriggerTarget::update(const gcoFrameData* frame)
{
    // A frame with no elapsed time leaves the list as it is, so nobody enters or leaves during it.
    if (!frame || frame->durations[0] == 0.0f || !m_volume)
        return;
    // Entries below this count were inside before the poll and have a mark each; those appended
    // during the poll lie at or above it and have none. With A, B inside and B, C reported, the
    // count is 2, B gets mark 1, C is appended at index 2, and A stays unmarked and is told of the
    // leave.
    const int32_t present = m_inside.getCount();
    gcoPollMarks marks(present, kStaticTriggerTargetSource, kStaticTriggerTargetMarksAllocLine,
                       kStaticTriggerTargetMarksFreeLine);
    if (!marks.isValid())
        return;
    gcoGameActor* owner = ownerActor();
    // As the dynamic trigger's poll: positions stay put while notifications
    // run, and entries of destroyed engine objects read as null.
    m_polling = 1;
    const Zendel::zdiEngineObjectArray* overlaps = m_volume->getOverlaps();
    const uint32_t count = overlaps ? overlaps->count : 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        gcoStaticTrigger* trigger = triggerOf(overlaps->items[i]);
        if (!trigger || !trigger->acceptsTarget(this))
            continue;
        int32_t index = -1;
        for (int32_t k = 0; k < present; ++k)
            if (m_inside[k] == trigger)
            {
                index = k;
                break;
            }
        if (index >= 0)
            marks[index] = 1;
        else
        {
            // Reported twice in one poll: the second finds it taken in.
            for (int32_t k = present; k < m_inside.getCount() && index < 0; ++k)
                if (m_inside[k] == trigger)
                    index = k;
            if (index < 0)
            {
                // checkConditions is trigger code and may destroy the trigger, so the overlap
                // entry is read again before the pointer is used further.
                if (!trigger->checkConditions() || triggerOf(overlaps->items[i]) != trigger)
                    continue;
                // Room is secured before observing, so that a trigger is not left observed but
                // unlisted. When either step fails nothing is stored, and the next poll tries the
                // entry again.
                if (!m_inside.reserveForPush() || !trigger->addObserver(this))
                    continue;
                m_inside.pushBack(trigger);
                if (trigger->notifiesEnter())
                    trigger->onTargetEnter(owner);
            }
        }
        // Reached by new and known triggers alike, so one that just entered gets its stay in the
        // same poll, unless the enter call destroyed it.
        if (triggerOf(overlaps->items[i]) == trigger && trigger->notifiesStay())
            trigger->onTargetStay(owner);
    }
    // Running downwards keeps the marks matched to their entries: the last entry, which
    // removeInside moves into place k, is either new in this poll or has already been checked.
    for (int32_t k = present - 1; k >= 0; --k)
    {
        gcoStaticTrigger* trigger = m_inside[k];
        if (trigger && marks[k])
            continue;
        if (trigger)
        {
            if (trigger->notifiesLeave())
                trigger->onTargetLeave(owner);
            // Observation ends only after the leave call, so that a trigger destroyed by that call
            // is still noticed and reads as null here.
            if (m_inside[k])
                trigger->removeObserver(this);
        }
        removeInside(k);
    }
    // Triggers destroyed after being appended, or after their place was checked, have left nulls
    // that the loop above did not remove.
    for (int32_t k = m_inside.getCount() - 1; k >= 0; --k)
        if (!m_inside[k])
            removeInside(k);
    m_polling = 0;
}
} // namespace ZendelGame
