#pragma once
// pciKeyActCapsuleState ("KeyActCapsuleState"): switches a collision or the
// gravity of the capsule of its animated object's character, crossed or
// jumped over alike. Section "KeyActCapsuleState" version 1, then the
// action key's.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pciKeyActCapsuleState : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    enum StateKind : int32_t
    {
        NONE = 0,
        COLLISION = 1,
        COLLISION_WITH_CHARACTERS = 2,
        GRAVITY = 3,
        COLLISION_WITH_GAMEPLAY = 4,
    };
    static const CommonCore::zdEnumDictionaryEntry kStateTypes[];

    pciKeyActCapsuleState() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool) override { return trigger(player, bound); }

    int32_t StateType = NONE;
    bool StateValue = false;
};
} // namespace ZendelGame
