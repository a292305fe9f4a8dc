#pragma once
// pgmEffectInstanceContext: the context of one effect on one subject, made by
// the effect manager for each effect a container launches and owned by the
// container's entry. Its parameters are the launch's extra parameters, then
// the container's life controllers (most recent first), then the launch
// context's own parameters; the effect finds its life controller there.

#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoActionContext.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmActionEffectLifeController;
class pgmEffectContainer;
class pgmEffectLifeController;
class pgmEffectLifeUserData;
struct pliEffectAttachNode;

class pgmEffectInstanceContext
{
public:
    enum Role : int32_t
    {
        kRoleOwner = 0,
        kRoleTarget = 1,
        kRoleSubject = 2,
    };

    pgmEffectInstanceContext() = default;
    pgmEffectInstanceContext(const pgmEffectInstanceContext&) = delete;
    pgmEffectInstanceContext& operator=(const pgmEffectInstanceContext&) = delete;

    // Whoever may change the parameters goes through here, which drops the
    // life controller found among them.
    gcoActionContext& getHeader()
    {
        m_lifeControllerKnown = false;
        return m_header;
    }
    const gcoActionContext& getHeader() const { return m_header; }
    gcoGameActor* getSubject() const { return m_header.getSubject(); }
    gcoGameActor* getTargetActor() const { return m_target; }
    void setTargetActor(gcoGameActor* target) { m_target = target; }
    pgmAttackResult& getAttackResult() { return m_attackResult; }
    const pgmAttackResult& getAttackResult() const { return m_attackResult; }
    pgmEffectContainer* getContainer() const { return m_container; }
    void setContainer(pgmEffectContainer* container) { m_container = container; }

    // The container's owner; null without container.
    gcoGameActor* getOwner() const;
    // Owner, target actor or subject; null for any other role.
    gcoGameActor* getActorByRole(int32_t role) const;
    // The handle is that of the owner, the target actor or the subject.
    bool concernsActor(uint32_t engineHandle) const;
    // The target flags of an effect the subject does not fit: 0 when the
    // subject is the owner and the flags hold LAUNCHER, or the target and
    // they hold TARGET, or neither and they hold COLLATERAL; otherwise the
    // flags' low three bits, plus 8 when the flags are 0.
    uint32_t mismatchBits(uint32_t targetFlags) const;
    bool fitsTargetFlags(uint32_t targetFlags) const { return mismatchBits(targetFlags) == 0; }

    // Where an attach node of the data lies: the offset (its angles and
    // translation) carried by the world transform of the named bone of the
    // actor of its role (identity without actor or bone); centered, the
    // actor's x and y with the result's own z.
    CommonCore::zdMatrix44 computeAttachTransform(const pliEffectAttachNode& node) const;
    CommonCore::zdVec3 computeAttachPosition(const pliEffectAttachNode& node) const
    {
        return computeAttachTransform(node).getTranslation();
    }

    // Every effect asks for it every frame: the answer is kept until the
    // parameters may have changed.
    pgmEffectLifeController* findLifeController() const;
    pgmActionEffectLifeController* findActionLifeController() const;
    // What the launcher left to say where the effect comes from (the
    // equipment slot of an item's event effect), or null.
    pgmEffectLifeUserData* findLifeUserData() const;

private:
    gcoActionContext m_header{nullptr, nullptr, 0};
    gcoGameActor* m_target = nullptr;
    pgmAttackResult m_attackResult;
    pgmEffectContainer* m_container = nullptr;
    mutable pgmEffectLifeController* m_lifeController = nullptr;
    mutable bool m_lifeControllerKnown = false;
};
} // namespace ZendelGame
