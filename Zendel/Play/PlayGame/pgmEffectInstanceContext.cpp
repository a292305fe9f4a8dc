/*
 * Answers questions about one running effect: which actor fills a role, whether an actor is
 * concerned, and which helper objects its header holds. The owner is read through the container,
 * so without a container it is null, while the target is held here directly.
 */
#include "Play/PlayGame/pgmEffectInstanceContext.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/pgmActionEffectLifeController.h"
#include "Play/PlayGame/pgmEffect.h"
#include "Play/PlayGame/pgmEffectContainer.h"
#include "Play/PlayGame/pgmEffectLifeUserData.h"

namespace ZendelGame
{
gcoGameActor* pgmEffectInstanceContext::getOwner() const
{
    return m_container ? m_container->getContext().getOwner() : nullptr;
}

gcoGameActor* pgmEffectInstanceContext::getActorByRole(int32_t role) const
{
    switch (role)
    {
    case kRoleOwner:
        return getOwner();
    case kRoleTarget:
        return m_target;
    case kRoleSubject:
        return getSubject();
    default:
        return nullptr;
    }
}

bool pgmEffectInstanceContext::concernsActor(uint32_t engineHandle) const
{
    // Walks the roles by number, so kRoleOwner to kRoleSubject must stay contiguous, and any role
    // added between them is tested too. Roles without an actor are skipped.
    for (int32_t role = kRoleOwner; role <= kRoleSubject; ++role)
        if (const gcoGameActor* actor = getActorByRole(role))
            if (actor->getHandle() == engineHandle)
                return true;
    return false;
}

// Zero means the subject is allowed. A subject that is owner and target at once passes if either
// flag is set; collateral needs it to be neither.
uint32_t pgmEffectInstanceContext::mismatchBits(uint32_t targetFlags) const
{
    const gcoGameActor* subject = getSubject();
    const bool isOwner = subject == getOwner();
    const bool isTarget = subject == m_target;
    if ((isOwner && (targetFlags & pgmEffect::kTargetLauncher)) ||
        (isTarget && (targetFlags & pgmEffect::kTargetTarget)) ||
        (!isOwner && !isTarget && (targetFlags & pgmEffect::kTargetCollateral)))
        return 0;
    return (targetFlags & 7u) | (targetFlags == 0 ? pgmEffect::kBlockedNoTargetFlag : 0u);
}

pgmEffectLifeController* pgmEffectInstanceContext::findLifeController() const
{
    // The cast is unchecked, so the class name and the pointer type must change together.
    return static_cast<pgmEffectLifeController*>(m_header.findObjectOfClass("LifeControllerEffect"));
}

pgmActionEffectLifeController* pgmEffectInstanceContext::findActionLifeController() const
{
    return static_cast<pgmActionEffectLifeController*>(m_header.findObjectOfClass("ActionLifeControllerEffect"));
}

pgmEffectLifeUserData* pgmEffectInstanceContext::findLifeUserData() const
{
    return static_cast<pgmEffectLifeUserData*>(m_header.findObjectOfClass("EffectLifeUserData"));
}
} // namespace ZendelGame
