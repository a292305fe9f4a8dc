#pragma once
// pgmMoveLimiter ("MoveLimiter"): a box placed in a level that limits where
// things may move. It carries a static box body whose collision group says
// what the box stops (paths of everyone, of the AI, of big characters or of
// the player, gameplay, physics or the camera) by its block mode and state.
// A dynamic limiter switches between blocking and passable while the game
// runs and may carry a path node of the host's navigation ("PATHNODE_" and
// its engine name, kept as its associated-object name) that routes pass
// through while it is passable. Doors set the block mode of theirs and make
// their path nodes.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiRigidBodyService.h"

namespace ZendelGame
{
class pgmMoveLimiter : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    enum LimiterState : int32_t
    {
        kBlocking = 0,
        kPassable = 1,
    };
    static const CommonCore::zdEnumDictionaryEntry kLimiterStateNames[];
    static const CommonCore::zdEnumDictionaryEntry kGroundMaterialNames[];
    // The engine sub-object that may already be the limiter's body.
    static constexpr int32_t kBodyKind = 6;

    explicit pgmMoveLimiter(const char* label = nullptr) : gcoGameActor(label) {}
    // A body the limiter made goes with it.
    ~pgmMoveLimiter() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The actor's part, then the rotation, the box and the switches (stored
    // without being applied).
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "MoveLimiter" version 6 (older versions read),
    // then the actor's section (which keeps the path node's name).
    bool serialize(Zendel::zdiArchive& archive) override;
    // Any mode: the box around the origin; true.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;
    // The actor's part; the body's group follows.
    void setEnabled(bool enabled) override;
    void applyEnabled(bool enabled) override;
    // The actor's activation, engine state 1 and a scene node.
    void activate() override;
    // The body: the engine object's sub-object of kind 6 when it has one,
    // else a box of the limiter's size made for it.
    void initComponents() override;
    bool applyResources() override { return true; }
    // The editor's view: the box filled in the colour of its state and mode
    // with a black outline and, when asked, its grid; nothing when the view
    // stands more than 7000 beyond the box.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // The view above when the class's display is on; then, for a physics
    // limiter without ground material, its upper face in red.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The box handed to the navigation's view; true.
    bool drawDebugVolume(const float* transform) override;
    // The only objects whose volume the navigation shows.
    bool hasDebugVolume() const override { return true; }

    // The collision group of the body by enabled flag, state, dynamic switch
    // and block mode.
    int32_t collisionGroup() const;
    // The body takes the group; a dynamic limiter's path node opens while it
    // is passable.
    void applyLimiterState();
    void setBlockMode(int32_t mode);
    // Off makes the limiter blocking again.
    void setDynamic(bool dynamic);
    // Only a dynamic limiter changes state.
    void setLimiterState(int32_t state);
    // An engine option of the limiter's body, passed to the host.
    void setBodyOption(int32_t option);
    void setPhysicalMaterial(int32_t material) { m_groundMaterial = material; }
    // The full size of the box along the actor's axes; a box the limiter
    // made is made again at that size.
    void setAreaShape(const CommonCore::zdVec3& size);
    // Makes the limiter dynamic and gives it a path node: its box made twice
    // as deep along its thinnest axis and 0.7 times as wide along the others.
    // False when the host makes no node.
    bool createPathNode();

    int32_t getBlockMode() const { return m_blockMode; }
    bool isDynamic() const { return m_dynamic; }
    int32_t getLimiterState() const { return m_limiterState; }
    int32_t getPhysicalMaterial() const { return m_groundMaterial; }
    const CommonCore::zdVec3& getAreaShape() const { return m_areaShape; }
    // The editor's colour and grid, stored as they come.
    const CommonCore::zdVec3& getAreaShapeColor() const { return m_areaShapeColor; }
    void setAreaShapeColor(const CommonCore::zdVec3& color) { m_areaShapeColor = color; }
    bool hasAreaShapeGrid() const { return m_areaShapeGrid; }
    void setAreaShapeGrid(bool grid) { m_areaShapeGrid = grid; }
    float getAreaShapeGridUnit() const { return m_areaShapeGridUnit; }
    void setAreaShapeGridUnit(float unit) { m_areaShapeGridUnit = unit; }
    Zendel::zdiBodyHandle getBody() const { return m_body; }

private:
    void createBody();
    void destroyOwnBody();

    CommonCore::zdVec3 m_areaShape{400.0f, 400.0f, 200.0f};
    CommonCore::zdVec3 m_areaShapeColor{100.0f, 100.0f, 100.0f};
    bool m_areaShapeGrid = false;
    float m_areaShapeGridUnit = 100.0f;
    Zendel::zdiBodyHandle m_body = 0;
    bool m_ownsBody = false;
    int32_t m_blockMode = 0;
    bool m_dynamic = false;
    int32_t m_limiterState = kBlocking;
    int32_t m_groundMaterial = 0;
};
} // namespace ZendelGame
