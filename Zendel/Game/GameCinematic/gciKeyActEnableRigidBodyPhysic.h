#pragma once
// gciKeyActEnableRigidBodyPhysic: switches the rigid-body simulation of the bound object
// on or off (Enable). A jump that passes the key switches it too, so the
// world is as the key leaves it; one that starts past it does nothing.
// Section "KeyActEnableRigidBodyPhysic" version 1 ("Enable"), then the action key's sections.

#include "Game/GameCinematic/gciKeyActSwitch.h"

namespace ZendelGame
{
class gciKeyActEnableRigidBodyPhysic : public gciKeyActSwitch
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActEnableRigidBodyPhysic() : gciKeyActSwitch(true) {}
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;
};
} // namespace ZendelGame
