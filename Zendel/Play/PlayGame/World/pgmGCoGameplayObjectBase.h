#pragma once
// pgmGCoGameplayObjectBase (abstract, "GameplayObjectBase"): the component a
// level designer gives a plain engine object (a model, a light, a particle
// emitter, a sound) so that the game can switch it, move it and save it. It
// keeps two copies of the object's state: the default one (what the level
// data says) and the current one (what the object shows now and what a
// saved game keeps), and writes either to the engine object on demand. The
// base handles the placement; each concrete class adds the state of its kind
// after the base part in every one of the six state operations.
//
// Every engine access happens only while the component is enabled: a
// disabled component neither writes nor reads, and its reads give the
// defaults. These components take no owner actor: attaching to an engine
// object enables them and puts them in their world's instance list.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace Zendel
{
class zdiComponentObject;
class zdiEngineObject;
} // namespace Zendel

namespace ZendelGame
{
// A placement: position, orientation (degrees about X, Y and Z, as the
// engine's "Orientation") and scale.
struct pgmObjectTransform
{
    CommonCore::zdVec3 position{0.0f, 0.0f, 0.0f};
    CommonCore::zdVec3 orientation{0.0f, 0.0f, 0.0f};
    CommonCore::zdVec3 scale{1.0f, 1.0f, 1.0f};
};

class pgmGCoGameplayObjectBase : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    // Archives of an older format hold no transforms in the level data.
    static constexpr uint32_t kFirstTransformFormat = 17;

    // Around the engine component of that id; savable.
    explicit pgmGCoGameplayObjectBase(Zendel::zdiEngineId engineComponent);
    // Disabled first, so that nothing of it stays in the engine's roles.
    ~pgmGCoGameplayObjectBase() override;

    // --- overrides
    // The level-object and component parts; transforms are not copied.
    bool copyInto(gcoGameObject* target) const override;
    // Level data: from format 17 the section "GameplayObjectBase" version 1
    // with the default transform (older levels: the flag that transforms are
    // stored is cleared); then the component part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Saved games: from format 17 the section "GameplayObjectBase" version 1
    // with the current transform, written to the engine when read; then the
    // level-object part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // A white line from the view to the default position and axes on the
    // default placement; answers false.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // With a handle: enabled and in the instance list; without: disabled and
    // out of it (a non-zero relink leaves the list first).
    void attachToEngineActor(Zendel::zdiHandle handle, uintptr_t relink) override;
    // resetToDefault without writing; true.
    bool resetState() override;
    // The component part; then, for true, the current state is written when
    // the level stored transforms, else the engine's placement is adopted as
    // both transforms.
    void refreshEnabled(bool enabled) override;
    void applyEnabled(bool enabled) override;

    // --- the six state operations, the base part being the placement
    // Writes the current / default state to the engine object.
    virtual void applyCurrent();
    virtual void applyDefault();
    // Current / default state = what the engine object shows now.
    virtual void captureCurrent();
    virtual void captureDefault();
    // Current = default, written when asked.
    virtual void resetToDefault(bool apply);
    // Default = current.
    virtual void keepAsDefault();

    // The placement written to / read from the engine object's node
    // ("Position", "Orientation", "Scale"); reads give the identity while
    // disabled or without node.
    void applyTransform(const pgmObjectTransform& transform);
    pgmObjectTransform readTransform() const;

    // The current placement, refreshed from the engine first; writing it
    // pushes it to the engine.
    const pgmObjectTransform& getCurrentTransform();
    void setCurrentTransform(const pgmObjectTransform& transform, bool apply);
    const pgmObjectTransform& getDefaultTransform() const { return m_defaultTransform; }
    void setDefaultTransform(const pgmObjectTransform& transform) { m_defaultTransform = transform; }
    // The stored current copy, without asking the engine.
    const pgmObjectTransform& peekCurrentTransform() const { return m_currentTransform; }
    bool hasStoredTransforms() const { return m_transformsStored; }

protected:
    // The engine side of the component; null while disabled or unknown.
    Zendel::zdiComponentObject* componentObject() const;
    // The object of what the component shows; null while disabled or missing.
    Zendel::zdiEngineObject* contentObject() const;
    // Vectors are kept in archives as three floats under one key.
    static bool serializeVector(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVec3& value);

private:
    pgmObjectTransform m_currentTransform;
    pgmObjectTransform m_defaultTransform;
    bool m_transformsStored = true;
};
} // namespace ZendelGame
