#pragma once
// The skill manager: makes every running skill, owns it until it is
// released, and steps the skill controllers of the world once per frame.
//
// A singleton of the game data object (registered name "SkillManager").

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSpareBlocks.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmSkill;
class pgmSkillBehaviour;
class pliConditionContext;
struct gcoFrameData;
struct pliSkill;

class pgmSkillManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmSkillManager)

public:
    pgmSkillManager();
    // The list and the kept blocks go; skills still listed are the
    // controllers' to end.
    ~pgmSkillManager() override = default;

    // A new skill of the class the definition's type selects (charge, go-to,
    // cross, or the plain skill), made with the definition and a copy of
    // the context and appended to the list; null without definition or when
    // the host refuses the memory.
    pgmSkill* createSkill(const pliSkill* definition, const pliConditionContext& context);
    // Unlisted (when listed), destroyed and freed; nothing for null.
    void releaseSkill(pgmSkill* skill);
    // The skill behaviour of a fight behaviour kind: a new one for kinds 1,
    // 2, 4 and 5; null for kind 3 (it chooses its skills itself), for any
    // other value or when the host refuses the memory.
    pgmSkillBehaviour* createSkillBehaviour(int32_t kind);
    // Destroyed and freed; nothing for null. Needs no manager: a behaviour
    // tree torn down after the manager still frees its skill behaviours.
    static void releaseSkillBehaviour(pgmSkillBehaviour* behaviour);
    int32_t getSkillCount() const { return m_skills.getCount(); }
    bool isListed(const pgmSkill* skill) const;
    // Room for skills more (a skill controller's while it has its owner;
    // negative gives it back): blocks kept and list entries, so that as
    // many skills at once ask the host for nothing. Made at once, as the
    // characters are made; what is given back stays kept.
    void addSkillRoom(int32_t skills);
    int32_t getSkillRoom() const { return m_skillRoom; }

    // The per-frame update of every enabled skill controller of the world;
    // nothing without a world or on a frame whose skipWork is set.
    virtual void updateSkillControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // "SKILL\ReplaySkillIfInterrupt": a debug switch nothing reads.
    bool getReplaySkillIfInterrupt() const { return m_replaySkillIfInterrupt; }
    void setReplaySkillIfInterrupt(bool on) { m_replaySkillIfInterrupt = on; }

private:
    CommonCore::zdVector<pgmSkill*> m_skills;
    // A skill is made per launch: the blocks of released skills (each large
    // enough for every skill class) serve the next ones.
    gcoSpareBlocks m_spareBlocks;
    int32_t m_skillRoom = 0;
    bool m_replaySkillIfInterrupt = false;
};
} // namespace ZendelGame
