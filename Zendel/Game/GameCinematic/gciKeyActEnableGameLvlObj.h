#pragma once
// gciKeyActEnableGameLvlObj: enables or disables (Enable) the level object of the
// bound engine object. A jump that passes the key does the same; one that
// starts past it answers false and does nothing.
// Section "KeyActEnableGameLvlObj" version 1 ("Enable"), then the action key's sections.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActEnableGameLvlObj : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActEnableGameLvlObj() = default;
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
