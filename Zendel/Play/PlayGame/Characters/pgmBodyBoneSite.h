#pragma once
// pgmBodyBoneSite: one bone of a character's look-at chain (neck, head, eyes
// and the like) with its yaw and pitch following their targets. Eight
// parameters tune it: lower and upper limit, speed and smoothing time of the
// yaw and of the pitch (index axis x 4 + kind). Their defaults come from the
// body definition (or a decreasing default for a body without one); the
// body's look-at restrictions and debug overrides stack modifiers on them.
//
// Inside the site, limits are radians, speeds radians per second and
// smoothing times seconds; definitions and properties give degrees, turns
// per second and seconds. A child site never turns beyond its limits
// relative to its parent's current angles.
//
// Registered as "PlayBodyBoneSite" (made only by its body).

#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Characters/pgmBodyModifier.h"
#include "Play/PlayGame/Camera/pgmSmoothedAngle.h"

namespace ZendelGame
{
class pgmBody;
struct pgmBodyUpdateContext;
struct pliBodyDefinitionDesc;
struct pliBodyBoneSiteDefinition;

// What every update of a site reads and writes. A body keeps its sites'
// states side by side in one array, so that its update reads them without
// visiting the site objects; a site made alone keeps its own. One state is
// one cache line: the speeds, which move nothing, are kept in the site, out
// of the line an update reads.
struct pgmBodySiteState
{
    pgmSmoothedAnglePair angles;
    // The limits' and smoothing times' evaluated values (slotOf), kept there
    // by their lists.
    float values[6] = {};
    int32_t parentIndex = -1;
    bool useForce = false;

    // The slot in values of a parameter other than a speed (kind 2): lower,
    // upper and smoothing time (kind 3) of the yaw, then of the pitch.
    static constexpr int32_t slotOf(int32_t axis, int32_t kind) { return axis * 3 + (kind == 3 ? 2 : kind); }
};
static_assert(sizeof(pgmBodySiteState) == 64, "a site's state is kept to one cache line");

class pgmBodyBoneSite : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum Axis : int32_t
    {
        YAW = 0,
        PITCH = 1,
    };
    enum Kind : int32_t
    {
        LOWER = 0,
        UPPER = 1,
        SPEED = 2,
        SMOOTH_TIME = 3,
    };
    static constexpr int32_t kParameterCount = 8;
    static constexpr int32_t parameterIndex(int32_t axis, int32_t kind) { return axis * 4 + kind; }
    // The factor from user units to site units of a kind.
    static float unitOf(int32_t kind);

    pgmBodyBoneSite();
    // Unlinks its force values.
    ~pgmBodyBoneSite() override;

    bool copyInto(gcoGameObject*) const override { return false; }

    // Entry index of the body definition (or the defaults without one).
    void setup(pgmBody* body, const pliBodyDefinitionDesc* bodyDefinition, int32_t index);
    // Clamps a child's targets to its parent, then moves (or snaps) the angles.
    void update(const pgmBodyUpdateContext& context);
    // The same step on a state without force values in use; the parent's
    // state is null for a root.
    static void updateState(pgmBodySiteState& state, const pgmBodySiteState* parent,
                            const pgmBodyUpdateContext& context);
    // From now on the site's state is there (its own with null); the
    // current one is copied over.
    void keepStateIn(pgmBodySiteState* state);
    const pgmBodySiteState& getState() const { return *m_state; }

    // The evaluated parameter (radians, radians per second, seconds), or in
    // user units (degrees, turns per second, seconds): the value its list
    // keeps.
    float getParameter(int32_t axis, int32_t kind, bool inUserUnits) const;
    pgmBodyParameter* getParameterList(int32_t axis, int32_t kind);
    // With the flag, every force value takes its parameter's evaluated value.
    void copyCurrentToForce(bool flag);

    const pliBodyBoneSiteDefinition* getDefinition() const { return m_definition; }
    // The definition's name; null without definition.
    const char* getName() const;
    int32_t getParentIndex() const { return m_state->parentIndex; }
    pgmSmoothedAnglePair& getAngles() { return m_state->angles; }
    const pgmSmoothedAnglePair& getAngles() const { return m_state->angles; }
    bool isForceUsed() const { return m_state->useForce; }
    void setForceUsed(bool on) { m_state->useForce = on; }
    // A force value in site units.
    pgmBodyModifier& getForceValue(int32_t axis, int32_t kind) { return m_forceValues[parameterIndex(axis, kind)]; }

private:
    // Where the list of a parameter (index axis x 4 + kind) keeps its value:
    // in the state, or in the site for a speed.
    float* valueSlot(pgmBodySiteState& state, int32_t index);

    // The parameters' values are kept beside the angles by their lists, so
    // an update reads no modifier node.
    pgmBodySiteState* m_state = &m_ownState;
    pgmBody* m_body = nullptr;
    const pliBodyBoneSiteDefinition* m_definition = nullptr;
    pgmBodySiteState m_ownState;
    // The speeds' evaluated values (yaw, pitch), kept there by their lists
    // wherever the state is.
    float m_speeds[2] = {};
    pgmBodyParameter m_parameters[kParameterCount];
    pgmBodyModifier m_forceValues[kParameterCount];
};
} // namespace ZendelGame
