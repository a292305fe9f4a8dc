#include "Game/GameCore/gcoDynamicTrigger.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPollMarks.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoDynamicTrigger::s_classDefinition;

const char* gcoDynamicTrigger::getRegisteredName() { return "DynamicTrigger"; }

[[maybe_unused]] static const bool s_dynamicTriggerRegistered = gcoDynamicTrigger::s_classDefinition.initAbstract(
    &gcoGameComponent::s_classDefinition, sizeof(gcoDynamicTrigger), &gcoDynamicTrigger::getRegisteredName);

// The poll's mark array, one byte per actor present before it.
constexpr const char* kMarksPath = "GameCore\\gcoDynamicTrigger";
constexpr uint32_t kMarksAllocLine = 215;
constexpr uint32_t kMarksFreeLine = 334;

namespace
{
Zendel::zdiSceneService* dynamicTriggerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// The game actor bound to an engine object; null for none or another kind of object.
gcoGameActor* actorOf(Zendel::zdiEngineObject* object)
{
    gcoGameObject* bound = object ? object->getGameObject() : nullptr;
    if (!bound || !bound->isKindOf(&gcoGameActor::s_classDefinition))
        return nullptr;
    return static_cast<gcoGameActor*>(bound);
}
} // namespace

gcoDynamicTrigger::gcoDynamicTrigger(Zendel::zdiEngineId engineComponent) : gcoGameComponent(engineComponent) {}

gcoDynamicTrigger::~gcoDynamicTrigger()
{
    // Normally release emptied the trigger; an actor still inside must not
    // keep this trigger among its observers once the storage is gone.
    for (gcoGameActor* actor : m_inside)
        if (actor)
            actor->removeObserver(this);
}

// --- overrides

void gcoDynamicTrigger::release(bool destroying)
{
    gcoGameComponent::release(destroying);
    leaveAll();
}

void gcoDynamicTrigger::setEnabled(bool enabled)
{
    gcoGameComponent::setEnabled(enabled);
    if (m_volume)
        m_volume->setEnabled(enabled);
}

void gcoDynamicTrigger::onGameEvent(const gcoGameEvent* event)
{
    if (!event || event->kind == gcoGameEventKind::LIBRARY)
        return;
    // By index: an actor's handling may make another one drop out.
    for (int32_t i = 0; i < m_inside.getCount(); ++i)
        if (m_inside[i])
            m_inside[i]->onGameEvent(event);
}

void gcoDynamicTrigger::attachToEngineActor(Zendel::zdiHandle handle, uintptr_t unused)
{
    gcoGameComponent::attachToEngineActor(handle, unused);
    if (handle == 0)
        return;
    if (m_triggerId == 0)
        createVolume();
    if (!m_attached)
        attachVolume(handle);
}

void gcoDynamicTrigger::onActorDestroyed(gcoGameActor* actor)
{
    int32_t index = m_inside.findIndex(actor);
    if (index < 0)
        return;
    if (m_polling)
    {
        m_inside[index] = nullptr;
        return;
    }
    m_inside[index] = m_inside.back();
    m_inside.popBack();
}

// --- hooks

bool gcoDynamicTrigger::acceptsObject(gcoGameActor*) { return true; }

bool gcoDynamicTrigger::checkConditions(gcoGameActor*) { return true; }

void gcoDynamicTrigger::onObjectEnter(gcoGameActor*) {}

void gcoDynamicTrigger::onObjectStay(gcoGameActor*) {}

void gcoDynamicTrigger::onObjectLeave(gcoGameActor*) {}

bool gcoDynamicTrigger::acceptsMessage(const gcoGameEvent*) { return true; }

void gcoDynamicTrigger::loadResources() {}

void gcoDynamicTrigger::collectStreamingItems(gcoGameActor::StreamingItemArray&, gcoGameActor::StreamingItemArray&) {}

// --- volume

bool gcoDynamicTrigger::createVolume()
{
    if (m_triggerId != 0)
        return m_volume != nullptr;
    Zendel::zdiSceneService* scene = dynamicTriggerSceneService();
    if (!scene)
        return false;
    Zendel::zdiHandle carrier = 0;
    getEngineHandle(&carrier);
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* volume = nullptr;
    if (!scene->createTriggerShape(&id, carrier, &volume) || id == 0 || !volume)
        return false;
    m_triggerId = id;
    m_volume = volume;
    m_attached = 0;
    // The room for those inside is made with the volume, not when the first
    // one enters in the middle of play; a refusal leaves it to that entry.
    m_inside.reserve(CommonCore::zdVector<gcoGameActor*>::kGrowth);
    return true;
}

void gcoDynamicTrigger::setSphereShape(float radius)
{
    if (createVolume())
        m_volume->setSphere(radius);
}

void gcoDynamicTrigger::setCylinderShape(float radius, float lowest, float highest)
{
    if (createVolume())
        m_volume->setCylinder(radius, lowest, highest);
}

void gcoDynamicTrigger::setBoxShape(const float minimum[3], const float maximum[3])
{
    if (!createVolume())
        return;
    const float low[4] = {minimum[0], minimum[1], minimum[2], 0.0f};
    const float high[4] = {maximum[0], maximum[1], maximum[2], 0.0f};
    m_volume->setBox(low, high);
}

void gcoDynamicTrigger::setSquareShape(float halfSize, float lowest, float highest)
{
    const float low[3] = {-halfSize, -halfSize, lowest};
    const float high[3] = {halfSize, halfSize, highest};
    setBoxShape(low, high);
}

void gcoDynamicTrigger::setFilterMask(uint32_t mask)
{
    if (m_volume)
        m_volume->setFilterMask(mask);
}

void gcoDynamicTrigger::setEventMask(uint32_t mask)
{
    m_onEnter = (mask & kEventEnter) ? 1 : 0;
    m_onStay = (mask & kEventStay) ? 1 : 0;
    m_onLeave = (mask & kEventLeave) ? 1 : 0;
}

bool gcoDynamicTrigger::attachVolume(Zendel::zdiHandle engineActor)
{
    if (m_attached)
        return true;
    if (m_triggerId == 0)
        return false;
    Zendel::zdiSceneService* scene = dynamicTriggerSceneService();
    Zendel::zdiEngineObject* object = scene ? scene->getObjectLink(engineActor) : nullptr;
    // Marked attached only when the engine took it, so a later attach retries.
    if (!object || !object->attachComponent(m_triggerId))
        return false;
    m_attached = 1;
    return true;
}

// --- actors inside

bool gcoDynamicTrigger::isInside(const gcoGameActor* actor) const
{
    for (const gcoGameActor* inside : m_inside)
        if (inside == actor)
            return true;
    return false;
}

void gcoDynamicTrigger::leaveAll()
{
    for (int32_t i = 0; i < m_inside.getCount(); ++i)
    {
        gcoGameActor* actor = m_inside[i];
        if (!actor)
            continue;
        if (m_onLeave)
            onObjectLeave(actor);
        actor->removeObserver(this);
    }
    m_inside.clear();
}

void gcoDynamicTrigger::removeInside(int32_t index)
{
    m_inside[index] = m_inside.back();
    m_inside.popBack();
}

void gcoDynamicTrigger::update(const gcoFrameData*)
{
    if (!m_volume)
        return;

    // One mark per actor present before this poll: set when it is still
    // overlapping and accepted.
    const int32_t present = m_inside.getCount();
    gcoPollMarks marks(present, kMarksPath, kMarksAllocLine, kMarksFreeLine);
    // Without marks every actor would wrongly leave: skip this frame instead.
    if (!marks.isValid())
        return;

    // Callbacks may destroy actors (inside or not) and their engine objects:
    // an actor inside is nulled in place rather than moved, and the entries
    // of destroyed engine objects read as null in the overlap list, so every
    // position and pointer below stays meaningful.
    m_polling = 1;
    const Zendel::zdiEngineObjectArray* overlaps = m_volume->getOverlaps();
    const uint32_t count = overlaps ? overlaps->count : 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        gcoGameActor* actor = actorOf(overlaps->items[i]);
        if (!actor)
            continue;

        // Each actor is handled once per poll, however often the volume lists it.
        bool seen = false;
        for (uint32_t j = 0; j < i && !seen; ++j)
            seen = actorOf(overlaps->items[j]) == actor;
        if (seen)
            continue;

        if (!acceptsObject(actor))
            continue;

        int32_t index = -1;
        for (int32_t k = 0; k < present; ++k)
            if (m_inside[k] == actor)
            {
                index = k;
                break;
            }

        if (index >= 0)
            marks[index] = 1;
        else
        {
            if (!checkConditions(actor))
                continue;
            // The entry may have gone with the callback.
            if (actorOf(overlaps->items[i]) != actor)
                continue;
            // Room and observation first, so a refused allocation lets
            // nobody in half-way (told it entered but never told it leaves).
            if (!m_inside.reserveForPush())
                continue;
            if (!actor->addObserver(this))
                continue;
            m_inside.pushBack(actor);
            if (m_onEnter)
                onObjectEnter(actor);
        }
        // Enter may have destroyed it.
        if (m_onStay && actorOf(overlaps->items[i]) == actor)
            onObjectStay(actor);
    }

    // The actors present before the poll, from the last position down: an
    // unmarked one leaves, a destroyed one (null) just drops out.
    for (int32_t k = present - 1; k >= 0; --k)
    {
        gcoGameActor* actor = m_inside[k];
        if (actor && marks[k])
            continue;
        if (actor)
        {
            if (m_onLeave)
                onObjectLeave(actor);
            if (m_inside[k])
                actor->removeObserver(this);
        }
        removeInside(k);
    }
    // Newcomers destroyed during the poll.
    for (int32_t k = m_inside.getCount() - 1; k >= 0; --k)
        if (!m_inside[k])
            removeInside(k);
    m_polling = 0;
}
} // namespace ZendelGame
