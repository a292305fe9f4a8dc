#pragma once
// pciKeyActChooseChar ("KeyActChooseChar"): asks the game to switch the
// controlled party member to the index Character (NONE is asked as it
// stands), crossed or jumped over alike. Section "KeyActChooseChar" version
// 2, then the action key's.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pciKeyActChooseChar : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kNone = 2147483647;
    static const CommonCore::zdEnumDictionaryEntry kCharacters[];

    pciKeyActChooseChar() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool) override { return trigger(player, bound); }

    virtual int32_t getCharacter() const { return Character; }
    virtual void setCharacter(int32_t index) { Character = index; }

    int32_t Character = kNone;
};
} // namespace ZendelGame
