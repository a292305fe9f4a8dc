#pragma once
// gciKeyActEnableRigidBodyPhysic: switches the rigid-body simulation of the bound object
// on or off (Enable). A jump that passes the key switches it too, so the
// world is as the key leaves it; one that starts past it does nothing.
// Section "KeyActEnableRigidBodyPhysic" version 1 ("Enable"), then the action key's sections.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActEnableRigidBodyPhysic : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActEnableRigidBodyPhysic() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    bool Enable = true;
};
} // namespace ZendelGame
