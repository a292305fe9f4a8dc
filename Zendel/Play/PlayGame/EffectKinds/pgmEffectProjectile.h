#pragma once
// pgmEffectProjectile ("EffectProjectile"): throws a projectile actor from the
// start node to the end node of its definition along a ballistic path,
// moves it every frame, tests it against the fighters of the running fight
// and, when it hits one or its flight time runs out, launches the
// definition's child effects at the point of impact (a miss launches them
// at the end node's actor with the miss code).

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Movement/pgmProjectilePathComputer.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcCharacter;
class pgmGAcProjectile;
struct pliEffectProjectile;

class pgmEffectProjectile : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    enum Stage : int32_t
    {
        kStageNotLaunched = 0,
        kStageCourse = 1,
        kStageImpact = 2,
    };
    // The miss code of the attack result the impact effects get.
    static constexpr int32_t kMissCode = 26;

    pgmEffectProjectile() = default;
    ~pgmEffectProjectile() override;
    static gcoGameObject* create();

    // The base, then STOP_SELF and the refusal of container stops while it
    // flies: the projectile ends itself.
    bool bindDefinition(const pliEffect* definition) override;
    // The base activation; then the projectile's file goes to the resource
    // context `word` (without one the host is asked whether it is loaded).
    void activateDefault(int32_t word) override;
    // The base, then the projectile actor in the subject's world, showing
    // the definition's model (playing its own animation) or particle system.
    void schedule() override;
    // The path's inputs from the nodes of the definition.
    void onStart() override;
    void update(const gcoFrameData* frame) override;
    // The base, then the projectile actor despawned.
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    const pliEffectProjectile* getProjectileDefinition() const { return m_projectileDefinition; }
    int32_t getStage() const { return m_stage; }
    pgmGAcProjectile* getProjectile() const { return m_projectile; }
    pgmProjectilePathComputer& getPathComputer() { return m_pathComputer; }
    const pgmBallisticPath& getPath() const { return m_path; }
    const CommonCore::zdVec3& getPreviousPosition() const { return m_previousPosition; }
    // The hit segment of this frame.
    void computeHitSegment(CommonCore::zdVec3& from, CommonCore::zdVec3& to) const;

private:
    gcoGameActor* nodeActor(bool endNode) const;
    void launch();
    void runCourse(const gcoFrameData* frame);
    void impact(pgmGAcCharacter* hit);

    const pliEffectProjectile* m_projectileDefinition = nullptr;
    pgmProjectilePathComputer m_pathComputer;
    pgmBallisticPath m_path;
    pgmGAcProjectile* m_projectile = nullptr;
    int32_t m_stage = kStageNotLaunched;
    CommonCore::zdVec3 m_launchPosition;
    CommonCore::zdVec3 m_launchDirection;
    CommonCore::zdVec3 m_previousPosition;
    float m_headLength = 0.0f;
    float m_flightTime = 0.0f;
};
} // namespace ZendelGame
