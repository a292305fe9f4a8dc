#pragma once
// pgmEffectContainer: one launch of effects. It keeps its own copy of the
// launch context, remembers each effect it made with that effect's instance
// context (the effects themselves belong to their subjects' effect
// controllers), runs the chain of life controllers that decides when its
// effects end, and dies when its effects are gone and its active life
// controller lets it. The effect manager owns and frees it; observers are
// told when it is destroyed.
//
// It also keeps a list of typed library values (such as the action and the
// animation entry that launched its effects) for the effects to read.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"

namespace CommonCore
{
struct zdLibBaseElement;
class zdLibElementMetadata;
} // namespace CommonCore

namespace ZendelGame
{
class pgmEffect;
class pgmEffectContainerObserver;
class pgmEffectInstanceContext;
class pgmEffectLifeController;
class pgmEffectLifeControllerObserver;
struct gcoGameEvent;

class pgmEffectContainer
{
public:
    enum LifeState : int32_t
    {
        kCreated = 0,
        kStarted = 1,
        kDead = 2,
    };
    static constexpr int32_t kTargetOwner = 1;
    static constexpr int32_t kTargetTarget = 2;
    static constexpr int32_t kTargetArea = 4;

    struct Entry
    {
        pgmEffect* effect;
        pgmEffectInstanceContext* context;
        bool operator==(const Entry& other) const { return effect == other.effect; }
    };
    struct TypedValue
    {
        const void* element; // a library record of that type
        const CommonCore::zdLibElementMetadata* type;
        bool operator==(const TypedValue& other) const { return element == other.element && type == other.type; }
    };

    pgmEffectContainer() = default;
    pgmEffectContainer(const pgmEffectContainer&) = delete;
    pgmEffectContainer& operator=(const pgmEffectContainer&) = delete;
    // Clears with notification.
    virtual ~pgmEffectContainer();

    pgmEffectContext& getContext() { return m_context; }
    const pgmEffectContext& getContext() const { return m_context; }
    int32_t getTargetMask() const { return m_targetMask; }
    void setTargetMask(int32_t mask) { m_targetMask = mask; }
    int32_t getLifeState() const { return m_lifeState; }
    int32_t getEntryCount() const { return m_entries.getCount(); }
    const Entry& getEntry(int32_t index) const { return m_entries[index]; }

    // Life state started; every effect is scheduled, in entry order.
    void start();
    // The end rule and the cleanup of finished life controllers.
    void updateLife();
    // Whether updateLife may change anything or the container is dead: false
    // exactly when updateLife would leave it as it is, alive.
    bool needsLifeUpdate() const;
    // The container's record in the effect manager's list while it is
    // listed (-1 when not): every change of what needsLifeUpdate reads is
    // written there, so that the manager's pass over the containers reads
    // only the records of those with nothing to do.
    int32_t getLifeSlot() const { return m_lifeSlot; }
    void setLifeSlot(int32_t slot);
    // A never-started container dies; a started or dead one is unchanged.
    void requestEnd();

    // Binds the controller after the active one, with that user.
    bool addLifeController(pgmEffectLifeController* controller, pgmEffectLifeControllerObserver* user,
                           const char* name);
    // The last controller not finished; null when none.
    pgmEffectLifeController* getActiveLifeController() const;
    // Its controllers tell it when a request or state changes: the request
    // of the active one is kept here, read by updateLife every frame.
    void refreshActiveRequest();
    // The controller's last user left: it leaves the chain for the finished list.
    void onLifeControllerFinished(pgmEffectLifeController* controller);
    int32_t getLifeControllerCount() const { return m_lifeControllers.getCount(); }
    pgmEffectLifeController* getLifeController(int32_t index) const { return m_lifeControllers[index]; }
    int32_t getFinishedControllerCount() const { return m_finishedControllers.getCount(); }

    bool addEntry(pgmEffect* effect, pgmEffectInstanceContext* context);
    bool containsEffect(const pgmEffect* effect) const;
    // Removes every entry of that effect and frees its instance context.
    void removeEffect(const pgmEffect* effect);
    // An actor of the container goes away: the effects are finished and
    // released, and the container dies.
    void onActorRemoved(gcoGameActor* actor);
    void forwardActorEvent(const gcoGameEvent* event, gcoGameActor* actor);

    void addObserver(pgmEffectContainerObserver* observer);
    void removeObserver(pgmEffectContainerObserver* observer);

    // Removes every value of that type.
    void removeValuesOfType(const CommonCore::zdLibElementMetadata* type);
    // Puts the value at the front.
    bool pushValue(const void* element, const CommonCore::zdLibElementMetadata* type);
    // The first value of that type; null when none.
    const void* findValue(const CommonCore::zdLibElementMetadata* type) const;

    // Releases and frees every life controller and instance context; with
    // notify, users and observers are told.
    void clear(bool notify);
    // After clear: back to a new container's state, its lists' storage kept
    // for the next launch that reuses it (the parameters are freed).
    void reset();
    // Room made up front in a new container's lists (its context's too) for
    // a usual launch: a container set aside for a fighter's launches serves
    // them later without growing a list. False when the host refused.
    bool reserveRoom();

private:
    bool concerns(const gcoGameActor* actor) const;
    // Writes needsLifeUpdate to the container's record in the manager.
    void noteLife();
    void freeControllers(CommonCore::zdVector<pgmEffectLifeController*>& list, bool notify);

    // What updateLife reads of every container every frame comes first,
    // the words it reads 28 bytes apart: most containers only wait for
    // their controller.
    CommonCore::zdVector<Entry> m_entries;
    int32_t m_lifeState = kCreated;
    // The request of the active life controller, -1 without one.
    int32_t m_activeRequest = -1;
    int32_t m_lifeSlot = -1;
    CommonCore::zdVector<pgmEffectLifeController*> m_finishedControllers;
    pgmEffectContext m_context;
    int32_t m_targetMask = -1;
    CommonCore::zdVector<pgmEffectLifeController*> m_lifeControllers;
    CommonCore::zdVector<pgmEffectContainerObserver*> m_observers;
    CommonCore::zdVector<TypedValue> m_values;
};
} // namespace ZendelGame
