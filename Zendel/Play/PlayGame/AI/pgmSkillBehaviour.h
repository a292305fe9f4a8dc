#pragma once
// pgmSkillBehaviour: the part of a fight behaviour that picks, for an
// artificial fighter, whom to hit and with which skill, and launches it.
//
// The owner (gcoGameObject::setOwner) is the fighting character. The skill
// manager makes and frees it for the fight behaviour that holds it; it has
// no class record and no properties of its own. Its two vectors are scratch
// space, emptied at the start of each use.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmFightInstance;
class pgmFightingCharacter;
class pgmGAcCharacter;
class pgmSkill;
struct gcoFrameData;
struct pliSkill;

class pgmSkillBehaviour : public gcoGameObject
{
public:
    pgmSkillBehaviour();
    using gcoGameObject::destroy;

    // Frees both vectors, then the base part.
    gcoGameObject* destroy(uint32_t flags) override;

    // Chooses a target and a skill and launches the skill with the AI's
    // launch flag. On success the skill's definition and the target go to
    // the outs (each may be null) and the answer is true; otherwise the outs
    // are left untouched. The frame is not read.
    virtual bool chooseAndLaunch(const gcoFrameData* frameData, const pliSkill** definitionOut,
                                 gcoGameActor** targetOut);
    // Kept for derived kinds; does nothing.
    virtual void emptyHook();
    // The owner's possible targets, best first: by the aggression the owner
    // bears them when it has any, else nearest first.
    virtual void collectCandidates(pgmFightInstance* instance, CommonCore::zdVector<pgmFightingCharacter*>& out);
    // A new skill of the owner aimed at the target, drawn by weight among
    // the AI skills of the owner's stance, or null.
    virtual pgmSkill* chooseSkill(pgmFightInstance* instance, pgmGAcCharacter* owner, gcoGameActor* target);

    gcoGameActor* getOwnerActor() const;
    const CommonCore::zdVector<pgmFightingCharacter*>& getTargets() const { return m_targets; }
    const CommonCore::zdVector<pgmAISkillCandidate>& getCandidates() const { return m_candidates; }

protected:
    ~pgmSkillBehaviour() override = default;

private:
    CommonCore::zdVector<pgmFightingCharacter*> m_targets;
    CommonCore::zdVector<pgmAISkillCandidate> m_candidates;
};
} // namespace ZendelGame
