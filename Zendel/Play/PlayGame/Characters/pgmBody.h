#pragma once
// pgmBody: turns a character's chain of bones (neck, head, eyes) towards
// where it looks, within angular limits and with smoothing. It holds one
// bone site per entry of the character's body definition (four default
// sites without one); root sites look straight ahead along the reference
// direction, child sites towards the look direction, each clamped to its
// limits relative to its parent. The limits, speeds and smoothing times come
// from the definition, then from the restrictions of the current look-at
// mode (the LOOKAT_CONSTRAINTS typed state), a restriction forced from the
// editor and debug overrides, each stacked on the sites' parameters. After
// each update every site's orientation and its parent's go to the graphic
// controller, which hands them to the engine's skeleton.
//
// Registered as "PlayBody" (the character makes its own).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Characters/pgmBodyBoneSite.h"
#include "Play/PlayGame/Characters/pgmBodyModifier.h"

namespace ZendelGame
{
class pgmBodyBoneSite;
class pgmGCoGraphicController;
struct gcoGameEvent;
struct pliBodyConstraints;
struct pliBodyRestrictionDesc;

// What one body update works with. The reference is the direction the body
// faces, the look direction where its head should turn (the movement's look
// stage gives both); both unit vectors in world space.
struct pgmBodyUpdateContext
{
    float elapsed = 0.0f;
    CommonCore::zdVec3 reference{0.0f, 1.0f, 0.0f};
    CommonCore::zdVec3 look{0.0f, 1.0f, 0.0f};
    pgmGCoGraphicController* graphic = nullptr;
    float timeScale = 1.0f;
    bool smooth = true;
};

class pgmBody : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kDefaultSiteCount = 4;
    // The sites the editor reaches as "BODY\Site0" to "BODY\Site7".
    static constexpr int32_t kEditorSiteCount = 8;

    pgmBody();
    // Unlinks and drops every modifier, then destroys the sites.
    ~pgmBody() override;

    bool copyInto(gcoGameObject*) const override { return false; }

    // Keeps the constraints, drops the mode and forced modifiers, makes one
    // site per entry of their body definition (4 without) and builds the
    // restrictions of the mode the body had again.
    void setConstraints(const pliBodyConstraints* constraints);
    const pliBodyConstraints* getConstraints() const { return m_constraints; }
    // Nothing when unchanged; else the mode's restrictions replace the
    // previous mode's.
    void setMode(int32_t mode);
    int32_t getMode() const { return m_mode; }
    // setMode(the owner's LOOKAT_CONSTRAINTS state; -1 without a state).
    void refreshMode();
    // {5, 36, 0, type, 0} for LOOKAT_CONSTRAINTS (22) or all states (25): refreshMode.
    void handleGameEvent(const gcoGameEvent* event);
    // The look-at library's restriction of that id replaces the forced one;
    // an unknown id leaves none (and the id empty).
    void setForcedRestriction(const char* id);
    const CommonCore::zdString& getForcedRestrictionId() const { return m_forcedRestrictionId; }

    // The index of the site whose definition has that name; -1 when none.
    int32_t findSite(const char* name) const;
    int32_t getSiteCount() const { return m_sites.getCount(); }
    pgmBodyBoneSite* getSite(int32_t index) const;
    // Every site looks straight ahead, still and on target.
    bool isAtRest() const;

    // One look-at step (see the class comment); nothing but the smoothing
    // flags and the time scale when nothing moves and nothing is asked to.
    virtual void update(pgmBodyUpdateContext context);

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    void requestSnap() { m_snapOnce = true; }
    bool isNoSmooth() const { return m_noSmooth; }
    void setNoSmooth(bool on) { m_noSmooth = on; }
    // The look-at speed factor the character keeps for the body (set only
    // when positive).
    float getLookAtSpeedFactor() const { return m_lookAtSpeedFactor; }
    void setLookAtSpeedFactor(float factor)
    {
        if (factor > 0.0f)
            m_lookAtSpeedFactor = factor;
    }

private:
    // Appends the restriction's modifiers to the vector (unlinked).
    void buildModifiers(const pliBodyRestrictionDesc* restriction, CommonCore::zdVector<pgmBodyModifier>& out) const;
    void linkModifiers(CommonCore::zdVector<pgmBodyModifier>& modifiers);
    void dropModifiers(CommonCore::zdVector<pgmBodyModifier>& modifiers);
    void destroySites();

    float m_timeScale = 1.0f;
    bool m_snapOnce = false;
    // The sites' states, one per site in the same order: an update reads
    // them side by side and visits a site object only for its force values.
    CommonCore::zdVector<pgmBodySiteState> m_states;
    CommonCore::zdVector<pgmBodyBoneSite*> m_sites;
    bool m_noSmooth = false;
    const pliBodyConstraints* m_constraints = nullptr;
    int32_t m_mode = 0;
    CommonCore::zdVector<pgmBodyModifier> m_modeModifiers;
    CommonCore::zdString m_forcedRestrictionId;
    CommonCore::zdVector<pgmBodyModifier> m_forcedModifiers;
    float m_lookAtSpeedFactor = 1.0f;
};
} // namespace ZendelGame
