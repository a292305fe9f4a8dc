#pragma once
// gcoGameLevelObject: a game object that lives in a host world (actors and
// components). It adds an enabled state, requested at once and applied to the
// engine side only while its world is active, and membership in its world's
// per-class instance chain (see gcoGameObjectDefinition::linkInstance).

#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoGameEvent;

class gcoGameLevelObject : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    gcoGameLevelObject() = default;
    // A copy is a new object: disabled and outside every instance chain.
    gcoGameLevelObject(const gcoGameLevelObject& other) : gcoGameObject(other) {}
    gcoGameLevelObject& operator=(const gcoGameLevelObject&) = delete;
    // Leaves the instance chain, so that no world keeps a link to freed storage.
    ~gcoGameLevelObject() override;

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    // Reading design data enables the object, whatever the data holds.
    bool serialize(Zendel::zdiArchive& archive) override;

    // --- virtual operations added by level objects
    // Writes the handle of the engine-side object carrying this object and
    // answers the out pointer.
    virtual Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const = 0;
    // The host world holding this object, or null.
    virtual Zendel::zdiWorld* getWorld() const = 0;
    // Run-time state for saved games: the section "GameLevelObject" version 1.
    virtual bool serializeState(Zendel::zdiArchive& archive);
    // Nothing when the value is the current one; else stores it and, while
    // the world is active, applies it.
    virtual void setEnabled(bool enabled);
    // Applies the state to the engine side; here: records it as applied.
    virtual void applyEnabled(bool enabled);
    virtual void onGameEvent(const gcoGameEvent* event) = 0;

    // --- non-virtual
    // The level-object part of copyInto: false when the target is not a level object.
    bool copyTo(gcoGameObject* target) const;
    bool isEnabled() const { return m_enabled != 0; }
    bool isApplied() const { return m_applied != 0; }
    // Joins the instance chain of the world getWorld gives (nothing without one).
    void linkInstance();
    void unlinkInstance();
    bool isInstanceLinked() const { return m_instanceLink.next != nullptr; }
    gcoInstanceNode* getInstanceNode() { return &m_instanceLink; }
    // The level object that carries the link.
    static gcoGameLevelObject* fromInstanceNode(gcoInstanceNode* node);

    static bool s_debugDisplay;

protected:
    uint8_t m_enabled = 0;
    uint8_t m_applied = 0;
    gcoInstanceNode m_instanceLink;
};
} // namespace ZendelGame
