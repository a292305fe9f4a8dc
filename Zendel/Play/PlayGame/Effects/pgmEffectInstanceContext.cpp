/*
 * Answers an effect's questions about its launch: which actors take part, whether the subject fits
 * the target flags, where an attach node lies and which life controller governs it. The owner
 * comes through the container, the target from a member and the subject from the header.
 * Controllers and user data are found by class among the header's parameters.
 */
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectLifeUserData.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"

namespace ZendelGame
{
gcoGameActor* pgmEffectInstanceContext::getOwner() const
{
    return m_container ? m_container->getContext().getOwner() : nullptr;
}

CommonCore::zdMatrix44 pgmEffectInstanceContext::computeAttachTransform(const pliEffectAttachNode& node) const
{
    const gcoGameActor* actor = getActorByRole(node.attachActor);
    CommonCore::zdMatrix44 nodeTransform;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const char* name = node.attachNode.get();
    if (actor && scene && name)
        if (const Zendel::zdiSceneNode bone = scene->findBone(actor->getHandle(), name))
        {
            float matrix[16];
            if (scene->getNodeTransform(bone, matrix))
                nodeTransform = CommonCore::zdMatrix44(matrix, matrix + 4, matrix + 8, matrix + 12);
        }
    CommonCore::zdMatrix44 local = pgmMatrixFromEulerAngles(node.orientation.x, node.orientation.y, node.orientation.z);
    local.setTranslation(CommonCore::zdVec3{node.translation.x, node.translation.y, node.translation.z});
    // The offset applies first, within the bone's space, and the bone's transform then carries it
    // into the world; the factors cannot be swapped. Without a bone the offset alone is the
    // result.
    CommonCore::zdMatrix44 result = local * nodeTransform;
    if (node.centered && actor)
    {
        // With the actor at (10, 20, 0) and the result at (11, 22, 1.5), the position becomes (10,
        // 20, 1.5); the rotation stays.
        const CommonCore::zdVec3 at = actor->getPosition();
        const CommonCore::zdVec3 own = result.getTranslation();
        result.setTranslation(CommonCore::zdVec3{at.x, at.y, own.z});
    }
    return result;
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
    // Relies on the roles being consecutive, 0 to 2; a role without an actor is skipped.
    for (int32_t role = kRoleOwner; role <= kRoleSubject; ++role)
        if (const gcoGameActor* actor = getActorByRole(role))
            if (actor->getHandle() == engineHandle)
                return true;
    return false;
}

uint32_t pgmEffectInstanceContext::mismatchBits(uint32_t targetFlags) const
{
    // An actor that is both owner and target fits by either flag, and is never collateral.
    const gcoGameActor* subject = getSubject();
    const bool isOwner = subject == getOwner();
    const bool isTarget = subject == m_target;
    if ((isOwner && (targetFlags & pgmEffect::kTargetLauncher)) ||
        (isTarget && (targetFlags & pgmEffect::kTargetTarget)) ||
        (!isOwner && !isTarget && (targetFlags & pgmEffect::kTargetCollateral)))
        return 0;
    // Flags of 0 yield 8 here, because a plain 0 would read as a fit.
    return (targetFlags & 7u) | (targetFlags == 0 ? pgmEffect::kBlockedNoTargetFlag : 0u);
}

pgmEffectLifeController* pgmEffectInstanceContext::findLifeController() const
{
    // The separate flag lets a null answer be kept too, so a context without controller is not
    // searched again at each call.
    if (!m_lifeControllerKnown)
    {
        m_lifeController = static_cast<pgmEffectLifeController*>(
            m_header.findObjectOfClass(&pgmEffectLifeController::s_classDefinition));
        m_lifeControllerKnown = true;
    }
    return m_lifeController;
}

pgmActionEffectLifeController* pgmEffectInstanceContext::findActionLifeController() const
{
    return static_cast<pgmActionEffectLifeController*>(
        m_header.findObjectOfClass(&pgmActionEffectLifeController::s_classDefinition));
}

pgmEffectLifeUserData* pgmEffectInstanceContext::findLifeUserData() const
{
    return static_cast<pgmEffectLifeUserData*>(m_header.findObjectOfClass(&pgmEffectLifeUserData::s_classDefinition));
}
} // namespace ZendelGame
