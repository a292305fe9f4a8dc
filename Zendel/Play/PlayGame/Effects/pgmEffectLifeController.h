#pragma once
// pgmEffectLifeController: decides how long the effects of a container live.
// Whoever launches effects whose life hangs on something else (an action's
// animation, a skill) adds one to the container and later sets its request
// word; every frame each effect of the container lets it act on it first.
// It keeps a list of users: when the last leaves, the container moves it to
// its finished list and destroys it once no effect refers to it any more.
//
// Controllers come and go with every launch: every kind lives in a block of
// one size (getBlockSize) that the effect manager keeps when the controller
// is destroyed and hands to the next one, and the usual one or two users are
// listed inside the controller, so a steady stream of launches asks the host
// for nothing.

#include "Common/CommonCore/zdVector.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameObject.h"

#include <new>

namespace ZendelGame
{
class pgmEffect;
class pgmEffectContainer;
class pgmEffectLifeControllerObserver;
struct gcoFrameData;

class pgmEffectLifeController : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum Request : int32_t
    {
        kRequestNone = 0,
        kRequestEnd = 1,     // effects end at their natural point
        kRequestStop = 2,    // effects are cut at once
        kRequestEndNow = 3,  // effects end without starting those not started
        kRequestSuspend = 4, // effects follow their start conditions
    };
    enum State : int32_t
    {
        kStateUnbound = 0,
        kStateBound = 1,
        kStateFinishedReferenced = 2,
        kStateFinished = 3,
        kStateReleased = 4,
    };

    pgmEffectLifeController() = default;
    ~pgmEffectLifeController() override = default;
    static gcoGameObject* create();

    // The destructor chain; with kDestroyFree the block goes back to the
    // effect manager's kept blocks (to the host without manager).
    gcoGameObject* destroy(uint32_t flags) override;
    // The size of the block every kind of controller is made in.
    static uint32_t getBlockSize();

    // Copies the request word.
    bool copyInto(gcoGameObject* target) const override;
    // Released: with destroying (notify), every user is told, in order; the
    // users and the previous controller are forgotten.
    void release(bool destroying) override;

    virtual bool canApply(const pgmEffect* effect) const;
    // Acts on one effect of the container by the request word.
    virtual void applyToEffect(pgmEffect* effect, const gcoFrameData* frame);
    // Whether applyToEffect may do anything: not while the word asks for
    // nothing, unless the controller answers through another. Every effect
    // asks every frame; most frames the answer is no, without the call.
    bool mayApply() const { return m_request != kRequestNone || m_forwards; }
    // Seconds the controller's owner has already run.
    virtual float getElapsed() const;
    // Seconds from the container's start to the end of the owner's activity.
    virtual float getDelay() const;
    virtual float getTimeScale() const;
    virtual void requestEnd();
    virtual void requestStop();
    virtual void requestEndNow();
    // Suspends (word 0 -> 4) or resumes (4 -> 0); answers the old word.
    virtual int32_t setSuspended(bool suspended);
    virtual void clearRequest();
    // What the controller says of its launch in the effect debug lines;
    // nothing here.
    virtual void getDebugText(CommonCore::zdString& out) const;

    // A null user adds nothing.
    void addUser(pgmEffectLifeControllerObserver* user, const char* name);
    // Removes the first entry of that user; when none is left (found or
    // not), the container is told.
    void removeUser(pgmEffectLifeControllerObserver* user);
    int32_t getUserCount() const { return m_users.isEmpty() ? m_usersInsideCount : m_users.getCount(); }
    // The user is listed (so it will be told of the release).
    bool hasUser(const pgmEffectLifeControllerObserver* user) const;
    const char* getUserName(int32_t index) const;

    int32_t getRequest() const { return m_request; }
    int32_t getState() const { return m_state; }
    void setState(int32_t state)
    {
        m_state = state;
        tellContainer();
    }
    pgmEffectContainer* getContainer() const { return m_container; }
    pgmEffectLifeController* getPrevious() const { return m_previous; }
    void setPrevious(pgmEffectLifeController* previous) { m_previous = previous; }
    // Bound to a container after the active controller `previous`.
    void bind(pgmEffectContainer* container, pgmEffectLifeController* previous);

private:
    // Written only through setRequest.
    int32_t m_request = kRequestNone;
    // Its effects follow another controller's word (see mayApply).
    bool m_forwards = false;

protected:
    void setForwards() { m_forwards = true; }
    // A new T in a controller block; null when the host refuses. Every
    // kind's factory makes its objects so.
    template <typename T> static gcoGameObject* createInBlock()
    {
        void* block = takeBlock(uint32_t(sizeof(T)));
        return block ? ::new (block) T() : nullptr;
    }

    // Every change of the request word goes through here: the container
    // keeps its active controller's request where its life is decided.
    void setRequest(int32_t request)
    {
        m_request = request;
        tellContainer();
    }

private:
    static void* takeBlock(uint32_t size);
    void tellContainer();

    struct User
    {
        const char* name;
        pgmEffectLifeControllerObserver* user;
    };

    pgmEffectContainer* m_container = nullptr;
    int32_t m_state = kStateUnbound;
    const User* getUsers() const { return m_users.isEmpty() ? m_usersInside : m_users.getItems(); }
    // Removes the entry at index of getUsers().
    void removeUserAt(int32_t index);

    static constexpr int32_t kUsersInside = 2;

    pgmEffectLifeController* m_previous = nullptr;
    // The users, in the order they came: inside while they fit, else all
    // of them in the vector (which then keeps its storage until the end).
    User m_usersInside[kUsersInside] = {};
    int32_t m_usersInsideCount = 0;
    CommonCore::zdVector<User> m_users;
};
} // namespace ZendelGame
