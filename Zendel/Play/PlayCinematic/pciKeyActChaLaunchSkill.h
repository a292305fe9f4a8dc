#pragma once
// pciKeyActChaLaunchSkill ("KeyActChaLaunchSkill"): the character of its
// animated object launches its skill SkillName (at the character named
// TargetName, when given), both joining the fight. A rewind cancels the
// skill; a jump launches and cancels it at once, its effects flushed.
// Section "KeyActChaLaunchSkill" version 1, then the action key's.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class pciKeyActChaLaunchSkill : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    // The end reasons a rewind and a jump give the skill.
    static constexpr int32_t kStopReason = 7;
    static constexpr int32_t kSkipReason = 9;
    // At most this many skills are offered to the editor.
    static constexpr uint32_t kMaxListedSkills = 98;

    pciKeyActChaLaunchSkill() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    // The editor's list of skills: "NONE" 0, then the skills of the
    // character of the key's object in the current world, numbered from 1.
    const CommonCore::zdEnumDictionaryEntry* rebuildSkillList() const;
    // The value of SkillName in the list (0 when empty or not listed).
    int32_t getSkillValue() const;
    // The name of the listed value ("UNKNOWN" when no entry has it).
    void setSkillValue(int32_t value);

    CommonCore::zdString SkillName;
    CommonCore::zdString TargetName;

private:
    pgmGAcCharacter* launch(gciGAcCutscenePlayer* player, gciBoundObject bound);
};
} // namespace ZendelGame
