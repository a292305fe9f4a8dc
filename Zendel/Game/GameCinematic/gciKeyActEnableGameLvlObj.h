#pragma once
// gciKeyActEnableGameLvlObj: enables or disables (Enable) the level object of the
// bound engine object. A jump that passes the key does the same; one that
// starts past it answers false and does nothing.
// Section "KeyActEnableGameLvlObj" version 1 ("Enable"), then the action key's sections.

#include "Game/GameCinematic/gciKeyActSwitch.h"

namespace ZendelGame
{
class gciKeyActEnableGameLvlObj : public gciKeyActSwitch
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActEnableGameLvlObj() : gciKeyActSwitch(true) {}
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;
};
} // namespace ZendelGame
