/*
 * Carries requests to the effects a controller governs: a request is stored here, and
 * applyToEffect() turns it into a stop or a recheck of the start condition. bind() ties the
 * controller to its container and to the previous controller. Users join through addUser(), and
 * the container is told when the last one leaves. Controllers are built in blocks of one common
 * size, which come from the effect manager and go back to it.
 */
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectDelegateLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmEventEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmSkillEffectLifeController.h"

namespace ZendelGame
{
namespace
{
// A kind missing from this list could outgrow the block. The rounding takes a largest size of 100
// to (100 + 15) & ~15 = 112, while 112 stays 112.
constexpr size_t largestOf(size_t a, size_t b) { return a > b ? a : b; }
// One block size serves every kind, so any block given back serves the
// next controller; rounded up to 16 bytes to keep each kind's alignment.
constexpr uint32_t kBlockSize = uint32_t(
    (largestOf(largestOf(largestOf(sizeof(pgmEffectLifeController), sizeof(pgmActionEffectLifeController)),
                         largestOf(sizeof(pgmEventEffectLifeController), sizeof(pgmSkillEffectLifeController))),
               sizeof(pgmEffectDelegateLifeController)) +
     15u) &
    ~size_t(15u));
} // namespace

gcoGameObjectDefinition pgmEffectLifeController::s_classDefinition;

const char* pgmEffectLifeController::getRegisteredName() { return "LifeControllerEffect"; }

gcoGameObject* pgmEffectLifeController::create() { return createInBlock<pgmEffectLifeController>(); }

uint32_t pgmEffectLifeController::getBlockSize() { return kBlockSize; }

void* pgmEffectLifeController::takeBlock(uint32_t size)
{
    // The size is tested again below so that, should the assertion not stop the program, an
    // oversized class gets null rather than a block it would overrun.
    ZD_ASSERT(size <= kBlockSize);
    return size <= kBlockSize ? pgmEffectManager::takeLifeControllerBlock() : nullptr;
}

// Destruction and freeing are separate steps: without kDestroyFree the memory stays with the
// caller. After freeing, the returned pointer is only an address and must not be read through.
gcoGameObject* pgmEffectLifeController::destroy(uint32_t flags)
{
    this->~pgmEffectLifeController();
    if (flags & kDestroyFree)
        pgmEffectManager::giveLifeControllerBlock(this);
    return this;
}

// The flag exists only so that the class registers itself during static initialisation.
[[maybe_unused]] static const bool s_effectLifeControllerRegistered =
    pgmEffectLifeController::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(pgmEffectLifeController), &pgmEffectLifeController::getRegisteredName,
        &pgmEffectLifeController::create);

// Of this class's own fields only the request is handed over, not users or container. A target of
// another class keeps just the base part and still counts as success.
bool pgmEffectLifeController::copyInto(gcoGameObject* target) const
{
    if (!gcoGameObject::copyInto(target))
        return false;
    if (auto* other = gcoInstanceAs<pgmEffectLifeController>(target))
        other->setRequest(m_request);
    return true;
}

void pgmEffectLifeController::release(bool destroying)
{
    // The state changes before the users are called, so they already see a released controller.
    // The user list is emptied only after the calls; when not destroying, users are dropped
    // without being told.
    setState(kStateReleased);
    if (destroying)
    {
        // Users may leave during the call: walk a copy, on the stack for
        // the usual one or two users.
        constexpr int32_t kUsersOnStack = 8;
        const int32_t count = getUserCount();
        if (count <= kUsersOnStack)
        {
            User users[kUsersOnStack];
            for (int32_t i = 0; i < count; ++i)
                users[i] = getUsers()[i];
            for (int32_t i = 0; i < count; ++i)
                users[i].user->onLifeControllerDestroyed(this);
        }
        else
        {
            CommonCore::zdVector<User> users(m_users);
            for (const User& entry : users)
                entry.user->onLifeControllerDestroyed(this);
        }
    }
    m_users.clear();
    m_usersInsideCount = 0;
    m_previous = nullptr;
    gcoGameObject::release(destroying);
}

bool pgmEffectLifeController::canApply(const pgmEffect* effect) const { return effect != nullptr; }

void pgmEffectLifeController::applyToEffect(pgmEffect* effect, const gcoFrameData*)
{
    // Most frames ask nothing: the effect is then left unread.
    const int32_t request = getRequest();
    if (request == kRequestNone || !canApply(effect))
        return;
    // The request is not cleared here: it is applied again at each call, and to each effect that
    // asks, until it is changed.
    switch (request)
    {
    case kRequestEnd:
        effect->requestStop(pgmEffect::kStopContainerEnd);
        break;
    case kRequestStop:
        effect->stop();
        break;
    case kRequestEndNow:
        effect->requestStop(pgmEffect::kStopContainerEndNow);
        break;
    case kRequestSuspend:
        effect->checkStartCondition();
        break;
    default:
        break;
    }
}

float pgmEffectLifeController::getElapsed() const { return 0.0f; }
void pgmEffectLifeController::getDebugText(CommonCore::zdString& out) const { out.clear(); }
float pgmEffectLifeController::getDelay() const { return 0.0f; }
float pgmEffectLifeController::getTimeScale() const { return 1.0f; }
void pgmEffectLifeController::requestEnd() { setRequest(kRequestEnd); }
void pgmEffectLifeController::requestStop() { setRequest(kRequestStop); }
void pgmEffectLifeController::requestEndNow() { setRequest(kRequestEndNow); }

// Suspension never overrides another request: with kRequestEnd pending, both true and false leave
// it in place. The request from before the call is returned.
int32_t pgmEffectLifeController::setSuspended(bool suspended)
{
    const int32_t old = m_request;
    if (old == kRequestNone && suspended)
        setRequest(kRequestSuspend);
    else if (old == kRequestSuspend && !suspended)
        setRequest(kRequestNone);
    return old;
}

void pgmEffectLifeController::clearRequest() { setRequest(kRequestNone); }

// Users lie either in the fixed array or in the vector, never in both; a non-empty vector means
// the array is unused. Duplicates are not checked, so a user added twice must be removed twice.
void pgmEffectLifeController::addUser(pgmEffectLifeControllerObserver* user, const char* name)
{
    if (!user)
        return;
    if (m_users.isEmpty() && m_usersInsideCount < kUsersInside)
    {
        m_usersInside[m_usersInsideCount++] = User{name, user};
        return;
    }
    if (m_users.isEmpty())
    {
        // Those inside move to the vector, all of them or none.
        if (!m_users.reserve(m_usersInsideCount + 1))
            return;
        for (int32_t i = 0; i < m_usersInsideCount; ++i)
            m_users.pushBack(m_usersInside[i]);
        m_usersInsideCount = 0;
    }
    m_users.pushBack(User{name, user});
}

// The index must be valid, as nothing checks it here. In the array, later users move down to keep
// their order: removing 0 of three moves 1 and 2 to 0 and 1.
void pgmEffectLifeController::removeUserAt(int32_t index)
{
    if (!m_users.isEmpty())
    {
        m_users.removeAt(index);
        return;
    }
    for (int32_t i = index + 1; i < m_usersInsideCount; ++i)
        m_usersInside[i - 1] = m_usersInside[i];
    --m_usersInsideCount;
}

// Removes the first match only and leaves the loop at once, since the removal changes the list
// being walked. The container is told whenever no user remains, even if the given one was not
// registered.
void pgmEffectLifeController::removeUser(pgmEffectLifeControllerObserver* user)
{
    const User* users = getUsers();
    for (int32_t i = 0, count = getUserCount(); i < count; ++i)
        if (users[i].user == user)
        {
            removeUserAt(i);
            break;
        }
    if (getUserCount() == 0 && m_container)
        m_container->onLifeControllerFinished(this);
}

bool pgmEffectLifeController::hasUser(const pgmEffectLifeControllerObserver* user) const
{
    const User* users = getUsers();
    for (int32_t i = 0, count = getUserCount(); i < count; ++i)
        if (users[i].user == user)
            return true;
    return false;
}

const char* pgmEffectLifeController::getUserName(int32_t index) const
{
    return index >= 0 && index < getUserCount() ? getUsers()[index].name : nullptr;
}

// The fields are set before the container is told, so that its refresh finds the controller
// already bound and linked.
void pgmEffectLifeController::bind(pgmEffectContainer* container, pgmEffectLifeController* previous)
{
    m_container = container;
    m_state = kStateBound;
    m_previous = previous;
    tellContainer();
}

// A controller without container is allowed and has nobody to tell.
void pgmEffectLifeController::tellContainer()
{
    if (m_container)
        m_container->refreshActiveRequest();
}
} // namespace ZendelGame
