/*
 * Holds the effects of one launch with its life controllers, typed values and observers, and
 * decides when the launch is over. start schedules the entries; a controller that finishes moves
 * to m_finishedControllers, and updateLife frees it once no entry's parameters refer to it. A
 * started container dies when it has no entries and its active controller's request is neither
 * none nor suspend. Changes that matter to this are passed to the effect manager through noteLife.
 * Instance contexts come from the manager's pool and go back when their entry goes.
 */
#include "Play/PlayGame/Effects/pgmEffectContainer.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoActionParam.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainerObserver.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"

#include <utility>

namespace ZendelGame
{
namespace
{
// Instance contexts go back to the effect manager, which reuses them.
void freeInstanceContext(pgmEffectInstanceContext* context) { pgmEffectManager::giveInstanceContext(context); }

// The room of a container made ahead of its launches: an action's launch
// holds its action and animation values, its action controller and its
// step's or parent's controller, an effect on its owner and its target.
// Its launch context needs none: the parameters of a launch fit in the room
// its header holds inside itself, and area targets, which few launches
// have, get no room.
constexpr int32_t kEntryRoom = 2;
constexpr int32_t kLifeControllerRoom = 2;
// Finished controllers wait for their effects to end: a skill's steps and
// blows finish theirs one after the other while the launch lives on.
constexpr int32_t kFinishedControllerRoom = 4;
constexpr int32_t kObserverRoom = 2;
constexpr int32_t kValueRoom = 2;
} // namespace

pgmEffectContainer::~pgmEffectContainer() { clear(true); }

void pgmEffectContainer::reset()
{
    // Without notification: the observers are dropped and not called. The life slot is kept, so
    // the noteLife below still reports for it.
    clear(false);
    // The launch context as a new container's, its area list's storage kept.
    m_context.reset();
    m_targetMask = -1;
    m_lifeState = kCreated;
    noteLife();
}

bool pgmEffectContainer::reserveRoom()
{
    return m_entries.reserve(kEntryRoom) && m_lifeControllers.reserve(kLifeControllerRoom) &&
           m_finishedControllers.reserve(kFinishedControllerRoom) && m_observers.reserve(kObserverRoom) &&
           m_values.reserve(kValueRoom);
}

void pgmEffectContainer::start()
{
    m_lifeState = kStarted;
    noteLife();
    // The count is read again each round, so an entry that a schedule hook appends is reached too.
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
        m_entries[i].effect->schedule();
}

void pgmEffectContainer::updateLife()
{
    // A container that was never started stays alive while empty; requestEnd is what ends that
    // one.
    if (m_entries.isEmpty() && m_lifeState == kStarted)
    {
        // An empty container lives on only while its controller asks for
        // nothing or holds its effects suspended.
        const int32_t request = m_activeRequest;
        if (request != pgmEffectLifeController::kRequestNone && request != pgmEffectLifeController::kRequestSuspend)
            m_lifeState = kDead;
    }
    // Most frames no controller waits to go: the effects' parameters are
    // then left unread.
    if (m_finishedControllers.isEmpty())
    {
        noteLife();
        return;
    }

    // Mark and sweep: each finished controller is first taken as unreferenced, then those found in
    // an entry's parameters are marked, and the unmarked ones go. With A and B finished and one
    // entry still holding A, A stays for a later round and B is freed.
    for (pgmEffectLifeController* finished : m_finishedControllers)
        finished->setState(pgmEffectLifeController::kStateFinished);
    for (const Entry& entry : m_entries)
        for (auto* node = std::as_const(*entry.context).getHeader().getParams().getHead(); node; node = node->getNext())
            for (pgmEffectLifeController* finished : m_finishedControllers)
                if (node->getValue().getObject() == finished)
                    finished->setState(pgmEffectLifeController::kStateFinishedReferenced);
    // Backwards, so that a removal does not shift controllers still to be visited.
    for (int32_t i = m_finishedControllers.getCount() - 1; i >= 0; --i)
    {
        pgmEffectLifeController* finished = m_finishedControllers[i];
        if (finished->getState() != pgmEffectLifeController::kStateFinished)
            continue;
        // Off the list before release, so that code called from there no longer finds it here.
        m_finishedControllers.removeAt(i);
        finished->release(true);
        finished->destroy(gcoGameObject::kDestroyFree);
    }
    noteLife();
}

bool pgmEffectContainer::needsLifeUpdate() const
{
    // Has to match the conditions under which updateLife does something: a case added there and
    // not here would be reported to the manager as no work.
    return m_lifeState == kDead || !m_finishedControllers.isEmpty() ||
           (m_entries.isEmpty() && m_lifeState == kStarted &&
            m_activeRequest != pgmEffectLifeController::kRequestNone &&
            m_activeRequest != pgmEffectLifeController::kRequestSuspend);
}

void pgmEffectContainer::setLifeSlot(int32_t slot)
{
    m_lifeSlot = slot;
    noteLife();
}

void pgmEffectContainer::noteLife()
{
    // A negative slot means there is nowhere to report to. Code that changes the entries, the
    // finished controllers, the life state or the active request has to call this afterwards, or
    // the manager keeps an outdated answer.
    if (m_lifeSlot >= 0)
        pgmEffectManager::noteContainerLife(m_lifeSlot, needsLifeUpdate());
}

void pgmEffectContainer::requestEnd()
{
    // A started container is not killed here; it dies in updateLife after its last entry has gone.
    if (m_lifeState == kCreated)
        m_lifeState = kDead;
    noteLife();
}

bool pgmEffectContainer::addLifeController(pgmEffectLifeController* controller, pgmEffectLifeControllerObserver* user,
                                           const char* name)
{
    // On false the container has not taken the controller, which stays with the caller.
    if (!controller || !m_lifeControllers.pushBack(controller))
        return false;
    controller->bind(this, nullptr);
    // The active controller before this one.
    for (int32_t i = m_lifeControllers.getCount() - 2; i >= 0; --i)
        if (m_lifeControllers[i]->getState() != pgmEffectLifeController::kStateFinished)
        {
            controller->setPrevious(m_lifeControllers[i]);
            break;
        }
    controller->addUser(user, name);
    return true;
}

pgmEffectLifeController* pgmEffectContainer::getActiveLifeController() const
{
    // From the newest back, so the controller added last decides while it is unfinished; after it
    // the one before takes over.
    for (int32_t i = m_lifeControllers.getCount() - 1; i >= 0; --i)
        if (m_lifeControllers[i]->getState() != pgmEffectLifeController::kStateFinished)
            return m_lifeControllers[i];
    return nullptr;
}

void pgmEffectContainer::refreshActiveRequest()
{
    const pgmEffectLifeController* active = getActiveLifeController();
    // Kept so that needsLifeUpdate need not walk the controllers; -1 stands for no active
    // controller.
    m_activeRequest = active ? active->getRequest() : -1;
    noteLife();
}

void pgmEffectContainer::onLifeControllerFinished(pgmEffectLifeController* controller)
{
    const int32_t index = m_lifeControllers.findIndex(controller);
    // A controller that has already left the active list is ignored, so a second call does no
    // harm.
    if (index < 0)
        return;
    // Closes the gap in the chain: if C follows B and B follows A, then after B finishes C has A
    // as its predecessor.
    for (int32_t i = m_lifeControllers.getCount() - 1; i >= 0; --i)
        if (m_lifeControllers[i]->getPrevious() == controller)
            m_lifeControllers[i]->setPrevious(controller->getPrevious());
    m_lifeControllers.removeAt(index);
    refreshActiveRequest();
    if (!m_finishedControllers.pushBack(controller))
    {
        // Without room to wait for its effects, it goes now: its effects
        // find no controller any more rather than a freed one.
        for (const Entry& entry : m_entries)
            entry.context->getHeader().removeParams(controller, gcoActionParam::OBJECT);
        controller->release(true);
        controller->destroy(gcoGameObject::kDestroyFree);
        return;
    }
    noteLife();
    // The predecessor may be freed while this one waits, so the link is cut.
    controller->setPrevious(nullptr);
}

bool pgmEffectContainer::addEntry(pgmEffect* effect, pgmEffectInstanceContext* context)
{
    const bool added = m_entries.pushBack(Entry{effect, context});
    noteLife();
    return added;
}

bool pgmEffectContainer::containsEffect(const pgmEffect* effect) const
{
    for (const Entry& entry : m_entries)
        if (entry.effect == effect)
            return true;
    return false;
}

void pgmEffectContainer::removeEffect(const pgmEffect* effect)
{
    for (int32_t i = m_entries.getCount() - 1; i >= 0; --i)
        if (m_entries[i].effect == effect)
        {
            pgmEffectInstanceContext* context = m_entries[i].context;
            // The context goes back to the pool but the effect is not released, and its own
            // context pointer is not cleared here, so the caller must no longer use the context
            // through it.
            m_entries.removeAt(i);
            freeInstanceContext(context);
        }
    noteLife();
}

bool pgmEffectContainer::concerns(const gcoGameActor* actor) const
{
    if (!actor)
        return false;
    if (actor == m_context.getOwner() || actor == m_context.getTarget().actor)
        return true;
    for (const pgmEffectSource& area : m_context.getAreaTargets())
        if (area.actor == actor)
            return true;
    return false;
}

void pgmEffectContainer::onActorRemoved(gcoGameActor* actor)
{
    if (!concerns(actor))
        return;
    // Every controller that holds effects of this container drops them.
    for (const Entry& entry : m_entries)
        if (pgmGCoEffectController* controller = pgmGetEffectController(entry.context->getSubject()))
            controller->forgetEffect(entry.effect);
    pgmEffectFactory* factory = pgmEffectFactory::get();
    for (int32_t i = m_entries.getCount() - 1; i >= 0; --i)
    {
        // Copied, since removeAt invalidates a reference, and taken off the list before the stop
        // hooks run.
        const Entry entry = m_entries[i];
        m_entries.removeAt(i);
        if (entry.effect->getState() != pgmEffect::kEnded)
        {
            // Finishing comes before clearContext because the stop hooks may still need the
            // context.
            entry.effect->finishIfRunning();
            entry.effect->clearContext();
        }
        if (factory)
            factory->releaseEffect(entry.effect);
        // Last, because an effect that had already ended keeps its context pointer until it is
        // released.
        freeInstanceContext(entry.context);
    }
    // Dead at once, whatever the active controller still requests.
    m_lifeState = kDead;
    noteLife();
}

void pgmEffectContainer::forwardActorEvent(const gcoGameEvent* event, gcoGameActor* actor)
{
    if (!concerns(actor))
        return;
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
        m_entries[i].effect->onActorEvent(event);
}

void pgmEffectContainer::addObserver(pgmEffectContainerObserver* observer)
{
    if (!observer)
        return;
    // Removing it first keeps an observer registered once; adding it again moves it to the end of
    // the call order.
    m_observers.removeValue(observer);
    m_observers.pushBack(observer);
}

void pgmEffectContainer::removeObserver(pgmEffectContainerObserver* observer) { m_observers.removeValue(observer); }

void pgmEffectContainer::removeValuesOfType(const CommonCore::zdLibElementMetadata* type)
{
    for (int32_t i = m_values.getCount() - 1; i >= 0; --i)
        if (m_values[i].type == type)
            m_values.removeAt(i);
}

bool pgmEffectContainer::pushValue(const void* element, const CommonCore::zdLibElementMetadata* type)
{
    // Put in front so that findValue returns the newest of a type: after pushing X and then Y of
    // one type, it finds Y. Only the pointer is stored, so the element has to outlive its entry.
    return m_values.insertAt(0, TypedValue{element, type});
}

const void* pgmEffectContainer::findValue(const CommonCore::zdLibElementMetadata* type) const
{
    for (const TypedValue& value : m_values)
        if (value.type == type)
            return value.element;
    return nullptr;
}

void pgmEffectContainer::freeControllers(CommonCore::zdVector<pgmEffectLifeController*>& list, bool notify)
{
    for (int32_t i = list.getCount() - 1; i >= 0; --i)
    {
        pgmEffectLifeController* controller = list[i];
        // Removed and the active request refreshed before release, so that code called from there
        // sees the container without this controller.
        list.removeAt(i);
        refreshActiveRequest();
        controller->release(notify);
        if (notify)
            for (const Entry& entry : m_entries)
                entry.context->getHeader().removeParams(controller, gcoActionParam::OBJECT);
        controller->destroy(gcoGameObject::kDestroyFree);
    }
}

void pgmEffectContainer::clear(bool notify)
{
    // The controllers go first, since freeing them with notification walks the entries and edits
    // their contexts, which are given back right after. The effects themselves are not released
    // here.
    freeControllers(m_lifeControllers, notify);
    freeControllers(m_finishedControllers, notify);
    for (const Entry& entry : m_entries)
        freeInstanceContext(entry.context);
    m_entries.clear();
    noteLife();
    m_values.clear();
    // Observers are told last, when controllers, entries and values are already gone, so they
    // cannot look anything up in them.
    if (notify)
    {
        // Observers may unregister during the call: walk a copy, on the
        // stack for the usual few.
        constexpr int32_t kObserversOnStack = 8;
        const int32_t count = m_observers.getCount();
        if (count <= kObserversOnStack)
        {
            pgmEffectContainerObserver* observers[kObserversOnStack];
            for (int32_t i = 0; i < count; ++i)
                observers[i] = m_observers[i];
            for (int32_t i = 0; i < count; ++i)
                observers[i]->onContainerDestroyed(this);
        }
        else
        {
            CommonCore::zdVector<pgmEffectContainerObserver*> observers(m_observers);
            for (pgmEffectContainerObserver* observer : observers)
                observer->onContainerDestroyed(this);
        }
    }
    m_observers.clear();
}
} // namespace ZendelGame
