#include "Play/PlayGame/Effects/pgmEffectLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLifeController::s_classDefinition;

const char* pgmEffectLifeController::getRegisteredName() { return "LifeControllerEffect"; }

gcoGameObject* pgmEffectLifeController::create()
{
    return CommonCore::create<pgmEffectLifeController>("PlayGame\\pgmEffectLifeController.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pgmEffectLifeController::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(pgmEffectLifeController), &pgmEffectLifeController::getRegisteredName,
    &pgmEffectLifeController::create);

bool pgmEffectLifeController::copyInto(gcoGameObject* target) const
{
    if (!gcoGameObject::copyInto(target))
        return false;
    if (auto* other = gcoInstanceAs<pgmEffectLifeController>(target))
        other->m_request = m_request;
    return true;
}

void pgmEffectLifeController::release(bool destroying)
{
    m_state = kStateReleased;
    if (destroying)
    {
        // Users may leave during the call: walk a copy, on the stack for
        // the usual one or two users.
        constexpr int32_t kUsersOnStack = 8;
        const int32_t count = m_users.getCount();
        if (count <= kUsersOnStack)
        {
            User users[kUsersOnStack];
            for (int32_t i = 0; i < count; ++i)
                users[i] = m_users[i];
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
    m_previous = nullptr;
    gcoGameObject::release(destroying);
}

bool pgmEffectLifeController::canApply(const pgmEffect* effect) const { return effect != nullptr; }

void pgmEffectLifeController::applyToEffect(pgmEffect* effect, const gcoFrameData*)
{
    if (!canApply(effect))
        return;
    switch (getRequest())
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
void pgmEffectLifeController::requestEnd() { m_request = kRequestEnd; }
void pgmEffectLifeController::requestStop() { m_request = kRequestStop; }
void pgmEffectLifeController::requestEndNow() { m_request = kRequestEndNow; }

int32_t pgmEffectLifeController::setSuspended(bool suspended)
{
    const int32_t old = m_request;
    if (old == kRequestNone && suspended)
        m_request = kRequestSuspend;
    else if (old == kRequestSuspend && !suspended)
        m_request = kRequestNone;
    return old;
}

void pgmEffectLifeController::clearRequest() { m_request = kRequestNone; }

void pgmEffectLifeController::addUser(pgmEffectLifeControllerObserver* user, const char* name)
{
    if (user)
        m_users.pushBack(User{name, user});
}

void pgmEffectLifeController::removeUser(pgmEffectLifeControllerObserver* user)
{
    const int32_t index = m_users.findIndex(User{nullptr, user});
    if (index >= 0)
        m_users.removeAt(index);
    if (m_users.isEmpty() && m_container)
        m_container->onLifeControllerFinished(this);
}

bool pgmEffectLifeController::hasUser(const pgmEffectLifeControllerObserver* user) const
{
    return m_users.findIndex(User{nullptr, const_cast<pgmEffectLifeControllerObserver*>(user)}) >= 0;
}

const char* pgmEffectLifeController::getUserName(int32_t index) const
{
    const User* entry = m_users.at(index);
    return entry ? entry->name : nullptr;
}

void pgmEffectLifeController::bind(pgmEffectContainer* container, pgmEffectLifeController* previous)
{
    m_container = container;
    m_state = kStateBound;
    m_previous = previous;
}
} // namespace ZendelGame
