#pragma once
// pscBehaviourFightBoss: the shared step of the boss fight behaviours
// (unregistered; each boss registers under pgmBehaviourFight). Each frame a
// boss passes its gate, gives up a skill that waited too long, picks its
// target, goes on guard first when it is not, else picks a purpose of its
// own and launches a skill of that purpose from a place around the target.
// The bosses differ in their gate, target, purpose and skill delays.

#include "Play/PlayGame/AI/pgmBehaviourFight.h"
#include "Play/PlayGame/Skills/pgmSkill.h"

namespace ZendelGame
{
class pscBehaviourFightBoss : public pgmBehaviourFight
{
public:
    // Who may act: any fighter in the fight and not stunned, or one that
    // also has both an action and a skill controller.
    enum class Gate
    {
        InFight,
        Equipped,
    };
    // What becomes of the launched skill's random delays.
    enum class Delays
    {
        Randomized,
        Cleared,
        Kept,
    };
    struct Traits
    {
        Gate gate;
        Delays delays;
        bool urgentMove;       // keeps the boss's surrounding places updated while it runs
        bool waitsOnSecondary; // stands by while a secondary action plays
        bool needsSlotFirst;   // without a place around the target, backs off its aggression
    };

    static constexpr int32_t kStateCannotFindTarget = 3;
    static constexpr int32_t kStateAction = 13;
    static constexpr float kNear = 200.0f;
    static constexpr float kAggroBackOff = -10.0f;

    // Clears the target, then sets the urgent move where the boss uses it.
    void onActivate() override;
    // The urgent move is given back, then the fight's own.
    void onDeactivate() override;
    void update(const gcoFrameData* frame) override;

    // Whether the actor is in stance OFFENSIVE.
    static bool isOffensive(gcoGameActor* actor);
    // An opponent of the actor, alive and engaged, within kNear of it.
    static bool isEngagedNear(gcoGameActor* actor, gcoGameActor* other);
    // Whether other's current skill aims at the actor (other strikes it).
    static bool hasAsMeleeTarget(gcoGameActor* other, gcoGameActor* actor);
    // Whether some fighter strikes the actor.
    static bool isStruckByAnyone(gcoGameActor* actor);
    // Whether some hostile fighter is engaged within kNear of the actor.
    static bool hasEngagedNear(gcoGameActor* actor);
    static float attribute(gcoGameActor* actor, int32_t index);
    static float draw();

protected:
    // Holds the two states the step selects.
    explicit pscBehaviourFightBoss(const Traits& traits);

    // The target of this frame; false to hold back this frame without
    // choosing (the boss stays as it is).
    virtual bool pickTarget(float frameTime, gcoGameActor*& target) = 0;
    // The purpose of the skill to launch against the target.
    virtual int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) = 0;
    void setUrgentMove(bool on);
    void setCameraMode(int32_t mode);

private:
    bool passesGate();
    void act(gcoGameActor* me, gcoGameActor* target, float frameTime);

    Traits m_traits;
};
} // namespace ZendelGame
