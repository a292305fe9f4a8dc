#pragma once
// pciKeyActChaPlayAction ("KeyActChaPlayAction"): the character of its
// animated object plays one of its actions, its effects launched with the
// character as owner (and TargetName's actor as source). Played at once
// (SkipImmediate, or when a jump applies it) it no longer takes part in the
// camera cuts; an action at the very start that only changes the stance
// sets that stance instead, and the start-of-cutscene reset leaves the
// character alone. Its length is the action's. Section
// "KeyActChaPlayAction" version 5, then the action key's.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayCinematic/pciKeyActChaAction.h"

namespace ZendelGame
{
class pciKeyActChaPlayAction : public pciKeyActChaAction
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActChaPlayAction() : pciKeyActChaAction(false) {}
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    float getLength(gciGAcCutscenePlayer* player) const override;
    bool isLocked() const override { return true; }
    // The action's animations for the character the key's object names.
    void preload(CommonCore::zdResourceHandler* handler, uintptr_t context) override;

    virtual const char* getActionName() const { return ActionName.c_str() ? ActionName.c_str() : ""; }
    // Also loads the action's animations for the player that edits the
    // cutscene, and has the host refresh that player.
    virtual void setActionName(const char* name);
    virtual const char* getTargetName() const { return TargetName.c_str() ? TargetName.c_str() : ""; }
    virtual void setTargetName(const char* name) { TargetName = name ? name : ""; }

    CommonCore::zdString ActionName;
    CommonCore::zdString TargetName;

protected:
    bool apply(gciGAcCutscenePlayer* player, gciBoundObject bound, bool immediate) override;
};
} // namespace ZendelGame
