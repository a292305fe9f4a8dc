#pragma once
// pciKeyChaLookAt ("KeyChaLookAt"): the character of its animated object
// turns its look to the actor named Target (none: ahead) at CoefSpeed times
// its usual speed; a jump turns it at once, a rewind has it look ahead again
// at once. Section "KeyChaLookAt" version 2, then the action key's.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pciKeyChaLookAt : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    pciKeyChaLookAt() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override { return apply(bound, false); }
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer*, gciBoundObject bound, bool) override { return apply(bound, true); }

    virtual const char* getTarget() const { return Target.c_str() ? Target.c_str() : ""; }
    virtual void setTarget(const char* name) { Target = name ? name : ""; }

    CommonCore::zdString Target;
    float CoefSpeed = 1.0f;

private:
    bool apply(gciBoundObject bound, bool immediate);
};
} // namespace ZendelGame
