/*
 * Holds one bone's limits, speed and smoothing times for yaw and pitch, and moves its angles
 * towards a target within them. Parameters write their evaluated values to slots in a state that
 * can live in the site or in the body's array; keepStateIn moves it between the two. setup fills
 * in base values and finds the parent, modifiers are then linked from outside, and updateState
 * does the actual step on plain states. Force values are linked only around a step made through
 * update. The property table converts between the stored units and those of the editor.
 */
#include "Play/PlayGame/Characters/pgmBodyBoneSite.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Characters/pgmBody.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinition.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinitionConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"
#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace ZendelGame
{
namespace
{
// Definitions and the editor use degrees for the limits and turns for the speeds, while the site
// stores radians. A user value times its unit is the stored value, and dividing goes back.
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
// Indexed by parameter kind: lower, upper, speed, smoothing time. The last needs no conversion.
constexpr float kUnits[4] = {kDegree, kDegree, kTurn, 1.0f};
// The smoothing time of both angles when a site is made.
constexpr float kInitialSmoothing = 0.1f;
} // namespace

gcoGameObjectDefinition pgmBodyBoneSite::s_classDefinition;

const char* pgmBodyBoneSite::getRegisteredName() { return "PlayBodyBoneSite"; }

[[maybe_unused]] static const bool s_bodyBoneSiteRegistered = pgmBodyBoneSite::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmBodyBoneSite), &pgmBodyBoneSite::getRegisteredName);

// An unknown kind gets the factor 1, so its value passes unscaled and a division by the unit stays
// valid.
float pgmBodyBoneSite::unitOf(int32_t kind) { return kind >= 0 && kind < 4 ? kUnits[kind] : 1.0f; }

pgmBodyBoneSite::pgmBodyBoneSite()
{
    m_ownState.angles.init(kInitialSmoothing);
    for (int32_t i = 0; i < kParameterCount; ++i)
    {
        m_parameters[i].keepValueIn(valueSlot(m_ownState, i));
        pgmBodyModifier& force = m_forceValues[i];
        force.type = pgmBodyModifier::REPLACE;
        // The parameters lie in blocks of four kinds per axis, so index 6 is axis 1, kind 2: the
        // pitch speed.
        force.axis = i / 4;
        force.kind = i % 4;
    }
}

// The lists and the force values are both members of the site, so they are separated before either
// is destroyed.
pgmBodyBoneSite::~pgmBodyBoneSite()
{
    for (int32_t i = 0; i < kParameterCount; ++i)
        m_parameters[i].unlink(&m_forceValues[i]);
}

const char* pgmBodyBoneSite::getName() const { return m_definition ? m_definition->name.get() : nullptr; }

// Resets the site for its place in the chain. Call it after keepStateIn, since the parent index
// and the angles are written to whichever state is current. An index outside the definition is
// treated like having no definition.
void pgmBodyBoneSite::setup(pgmBody* body, const pliBodyDefinitionDesc* bodyDefinition, int32_t index)
{
    m_body = body;
    m_state->parentIndex = -1;
    m_definition = bodyDefinition && index >= 0 && uint32_t(index) < bodyDefinition->boneSites.getCount()
                       ? &bodyDefinition->boneSites[uint32_t(index)]
                       : nullptr;
    for (int32_t i = 0; i < kParameterCount; ++i)
        m_forceValues[i].siteIndex = index;

    const char* parent = m_definition ? m_definition->parent.get() : nullptr;
    if (parent && *parent)
        for (int32_t i = 0; i < index; ++i)
        {
            const char* name = bodyDefinition->boneSites[uint32_t(i)].name.get();
            if (name && std::strcmp(name, parent) == 0)
                m_state->parentIndex = i;
        }

    const pliBodyBoneSiteDefinitionConstraints* constraints = m_definition ? m_definition->constraints.get() : nullptr;
    for (int32_t axis = YAW; axis <= PITCH; ++axis)
    {
        if (constraints)
        {
            const pliBoneSiteAxisConstraints& values =
                axis == YAW ? *constraints->yaw.get() : *constraints->pitch.get();
            const float fields[4] = {values.lower, values.upper, values.speed, values.smoothTime};
            // Base values are stored in radians: an upper limit of 45 degrees becomes about 0.785,
            // and a speed of 0.5 turns about 3.14.
            for (int32_t kind = 0; kind < 4; ++kind)
                m_parameters[parameterIndex(axis, kind)].setBase(fields[kind] * kUnits[kind]);
            continue;
        }
        // Without a definition each site further down the chain turns less.
        const float share = index >= 1 ? 1.0f / float(index) : 1.0f;
        // Sites 0 and 1 get the full 20 degrees either way, site 2 gets 10 and site 3 about 6.7.
        m_parameters[parameterIndex(axis, LOWER)].setBase(-20.0f * share * kDegree);
        m_parameters[parameterIndex(axis, UPPER)].setBase(20.0f * share * kDegree);
        m_parameters[parameterIndex(axis, SPEED)].setBase(0.5f * kTurn);
        m_parameters[parameterIndex(axis, SMOOTH_TIME)].setBase(0.5f);
    }
    // Forward in the (right, forward, up) frame used by pgmBody::update. This replaces any angles
    // carried over from an earlier setup.
    m_state->angles.initFromDirection(CommonCore::zdVec3{0.0f, 1.0f, 0.0f});
}

// Moves the site's state to another place, or back into the site when given null. The contents are
// copied before the parameters are pointed at the new slots, so no value is lost. The new state
// must outlive its use here: before its memory moves or goes away, the site has to be moved off
// it.
void pgmBodyBoneSite::keepStateIn(pgmBodySiteState* state)
{
    if (!state)
        state = &m_ownState;
    // Already there: copying a state onto itself and attaching the slots again would change
    // nothing.
    if (state == m_state)
        return;
    *state = *m_state;
    m_state = state;
    for (int32_t i = 0; i < kParameterCount; ++i)
        m_parameters[i].keepValueIn(valueSlot(*state, i));
}

// Finds where a parameter keeps its evaluated value. Speeds stay in the site because updateState
// does not read them; limits and smoothing times go in the state, where the step finds them. Index
// 5 is axis 1, kind 1 and lands in the state, while index 6 is a speed and lands in m_speeds[1].
float* pgmBodyBoneSite::valueSlot(pgmBodySiteState& state, int32_t index)
{
    const int32_t axis = index / 4;
    const int32_t kind = index % 4;
    return kind == SPEED ? &m_speeds[axis] : &state.values[pgmBodySiteState::slotOf(axis, kind)];
}

// Reads the evaluated value from its slot, with modifiers taken into account. An unknown axis or
// kind reads 0. In user units a stored limit of 0.349 comes back as 20 degrees.
float pgmBodyBoneSite::getParameter(int32_t axis, int32_t kind, bool inUserUnits) const
{
    if (axis < YAW || axis > PITCH || kind < 0 || kind >= 4)
        return 0.0f;
    const float value = kind == SPEED ? m_speeds[axis] : m_state->values[pgmBodySiteState::slotOf(axis, kind)];
    return inUserUnits ? value / kUnits[kind] : value;
}

// Gives pgmBody access to the list it links a modifier into. The list is part of the site, so the
// pointer must not outlive it; an axis or kind out of range gives null.
pgmBodyParameter* pgmBodyBoneSite::getParameterList(int32_t axis, int32_t kind)
{
    return axis >= YAW && axis <= PITCH && kind >= 0 && kind < 4 ? &m_parameters[parameterIndex(axis, kind)] : nullptr;
}

// Fills the force values with what is in effect now, as a starting point for adjusting them. Both
// sides use stored units, so nothing is converted. False does nothing, as the flag comes straight
// from a property being written.
void pgmBodyBoneSite::copyCurrentToForce(bool flag)
{
    if (!flag)
        return;
    for (int32_t i = 0; i < kParameterCount; ++i)
        m_forceValues[i].value = m_parameters[i].evaluate();
}

// Steps one site with its force values in place. They are linked just before the step, in front of
// the modifiers already there, and removed right after it, so outside this call the lists hold
// only the regular modifiers.
void pgmBodyBoneSite::update(const pgmBodyUpdateContext& context)
{
    const bool useForce = m_state->useForce;
    if (useForce)
        for (int32_t i = 0; i < kParameterCount; ++i)
            if (!m_forceValues[i].isLinked())
                m_parameters[i].link(&m_forceValues[i]);

    const int32_t parentIndex = m_state->parentIndex;
    // The parent's state is read after its own step if the body goes through the sites in index
    // order. Without a body or a parent the step runs without limits.
    const pgmBodyBoneSite* parent = m_body && parentIndex >= 0 ? m_body->getSite(parentIndex) : nullptr;
    updateState(*m_state, parent ? &parent->getState() : nullptr, context);

    if (useForce)
        for (int32_t i = 0; i < kParameterCount; ++i)
            m_parameters[i].unlink(&m_forceValues[i]);
}

// Works on states alone, so that pgmBody can step its array without visiting the site objects.
// First the target is limited, then the angles follow it, smoothly or at once.
void pgmBodyBoneSite::updateState(pgmBodySiteState& state, const pgmBodySiteState* parent,
                                  const pgmBodyUpdateContext& context)
{
    pgmSmoothedAnglePair& angles = state.angles;
    const float* values = state.values;
    if (parent)
    {
        const pgmSmoothedAnglePair& reference = parent->angles;
        // The limits count from the parent's current yaw, not from its target. With the parent at
        // 90 degrees, a target of 150 and limits of -20 and 20, the new target is 110. A root has
        // no parent and keeps its target as given.
        angles.yaw.target = CommonCore::angleStepClamped(reference.yaw.value, angles.yaw.target,
                                                         values[pgmBodySiteState::slotOf(YAW, LOWER)],
                                                         values[pgmBodySiteState::slotOf(YAW, UPPER)]);
        angles.pitch.target = CommonCore::angleStepClamped(reference.pitch.value, angles.pitch.target,
                                                           values[pgmBodySiteState::slotOf(PITCH, LOWER)],
                                                           values[pgmBodySiteState::slotOf(PITCH, UPPER)]);
    }

    // The speeds are evaluated but do not move anything.
    if (context.smooth)
    {
        // A stopped clock (time scale 0 or less) holds the angles where they
        // are instead of dividing the smoothing times by it.
        if (context.timeScale > 0.0f)
        {
            // A faster clock shortens the smoothing: a time of 0.5 becomes 0.25 at scale 2 and 1.0
            // at scale 0.5. The elapsed time itself is passed on unscaled.
            angles.setSmoothingTimes(values[pgmBodySiteState::slotOf(YAW, SMOOTH_TIME)] / context.timeScale,
                                     values[pgmBodySiteState::slotOf(PITCH, SMOOTH_TIME)] / context.timeScale);
            angles.update(context.elapsed);
        }
    }
    else
        for (pgmSmoothedAngle* angle : {&angles.yaw, &angles.pitch})
        {
            // Jumps to the limited target, whatever the time scale. The velocity is cleared so
            // that the next smoothed update does not carry on an old movement.
            angle->value = angle->target;
            angle->velocity = 0.0f;
        }
}
} // namespace ZendelGame

// --- the property table "PlayBodyBoneSite": the name, the current angles and
// the evaluated parameters (read only), the debug overrides.
namespace ZendelGame
{
namespace
{
using Site = pgmBodyBoneSite;

// A site without a definition or a name reads as empty text, so the caller gets a valid string
// whenever this returns true.
bool bodyBoneSiteGetName(const char** out, gcoGameObject** object, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !out)
        return false;
    *out = site->getName() ? site->getName() : "";
    return true;
}
// Relative to the body's frame and in degrees, so a site looking straight ahead shows a yaw of 90
// and a pitch of 0.
template <int32_t Axis> bool bodyBoneSiteGetCurrent(float* out, gcoGameObject** object, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !out)
        return false;
    const pgmSmoothedAngle& angle = Axis == Site::YAW ? site->getAngles().yaw : site->getAngles().pitch;
    *out = angle.value / kDegree;
    return true;
}
template <int32_t Axis, int32_t Kind> bool getEvaluated(float* out, gcoGameObject** object, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !out)
        return false;
    *out = site->getParameter(Axis, Kind, true);
    return true;
}
// Shows the stored override whether or not overrides are in use.
template <int32_t Axis, int32_t Kind> bool getForce(float* out, gcoGameObject** object, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !out)
        return false;
    *out = site->getForceValue(Axis, Kind).value / Site::unitOf(Kind);
    return true;
}
// Converts to stored units: a limit entered as 30 is kept as about 0.524 and reads back as 30. It
// affects the site only in updates made while the force flag is on.
template <int32_t Axis, int32_t Kind> bool setForce(gcoGameObject** object, const float* value, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !value)
        return false;
    site->getForceValue(Axis, Kind).value = *value * Site::unitOf(Kind);
    return true;
}
bool getUseForce(bool* out, gcoGameObject** object, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !out)
        return false;
    *out = site->isForceUsed();
    return true;
}
bool setUseForce(gcoGameObject** object, const bool* value, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !value)
        return false;
    site->setForceUsed(*value);
    return true;
}
// Reads false each time, since copying is an action with no state to show. Writing true through
// setCopy triggers it.
bool getCopy(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<Site>(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setCopy(gcoGameObject** object, const bool* value, int32_t)
{
    Site* site = gcoInstanceAs<Site>(object);
    if (!site || !value)
        return false;
    site->copyCurrentToForce(*value);
    return true;
}

// Leaves the getter and setter types to be deduced, so one helper serves text, numbers and flags.
// A read-only property passes a null setter cast to the matching pointer type, which gives the
// deduction a type to work with.
template <typename Get, typename Set>
gcoPropertyDescriptor bodyBoneSiteDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using BodyBoneSiteFloatSetter = bool (*)(gcoGameObject**, const float*, int32_t);
using BodyBoneSiteTextSetter = bool (*)(gcoGameObject**, const char*, int32_t);
// Axis and kind are template arguments because the accessor signature has no room for them: each
// pair gets its own plain function.
template <int32_t Axis, int32_t Kind> gcoPropertyDescriptor evaluated(const char* name)
{
    return bodyBoneSiteDescribe(name, gcoPropertyType::FLOAT, &getEvaluated<Axis, Kind>,
                                BodyBoneSiteFloatSetter(nullptr));
}
template <int32_t Axis, int32_t Kind> gcoPropertyDescriptor force(const char* name)
{
    return bodyBoneSiteDescribe(name, gcoPropertyType::FLOAT, &getForce<Axis, Kind>, &setForce<Axis, Kind>);
}

gcoPropertyDescriptor s_bodyBoneSiteDescriptors[] = {
    bodyBoneSiteDescribe("SITE\\Name", gcoPropertyType::TEXT, &bodyBoneSiteGetName, BodyBoneSiteTextSetter(nullptr)),
    bodyBoneSiteDescribe("SITE\\YawCurr", gcoPropertyType::FLOAT, &bodyBoneSiteGetCurrent<Site::YAW>,
                         BodyBoneSiteFloatSetter(nullptr)),
    bodyBoneSiteDescribe("SITE\\PitchCurr", gcoPropertyType::FLOAT, &bodyBoneSiteGetCurrent<Site::PITCH>,
                         BodyBoneSiteFloatSetter(nullptr)),
    evaluated<Site::YAW, Site::LOWER>("SITE\\YawLower"),
    evaluated<Site::YAW, Site::UPPER>("SITE\\YawUpper"),
    evaluated<Site::YAW, Site::SPEED>("SITE\\YawSpeed"),
    evaluated<Site::YAW, Site::SMOOTH_TIME>("SITE\\YawSmoothTime"),
    evaluated<Site::PITCH, Site::LOWER>("SITE\\PitchLower"),
    evaluated<Site::PITCH, Site::UPPER>("SITE\\PitchUpper"),
    evaluated<Site::PITCH, Site::SPEED>("SITE\\PitchSpeed"),
    evaluated<Site::PITCH, Site::SMOOTH_TIME>("SITE\\PitchSmoothTime"),
    bodyBoneSiteDescribe("DEBUG\\UseForceConstraints", gcoPropertyType::BOOL, &getUseForce, &setUseForce),
    force<Site::YAW, Site::LOWER>("DEBUG\\ForceYawLower"),
    force<Site::YAW, Site::UPPER>("DEBUG\\ForceYawUpper"),
    force<Site::YAW, Site::SPEED>("DEBUG\\ForceYawSpeed"),
    force<Site::YAW, Site::SMOOTH_TIME>("DEBUG\\ForceYawSmoothTime"),
    force<Site::PITCH, Site::LOWER>("DEBUG\\ForcePitchLower"),
    force<Site::PITCH, Site::UPPER>("DEBUG\\ForcePitchUpper"),
    force<Site::PITCH, Site::SPEED>("DEBUG\\ForcePitchSpeed"),
    force<Site::PITCH, Site::SMOOTH_TIME>("DEBUG\\ForcePitchSmoothTime"),
    bodyBoneSiteDescribe("DEBUG\\CopyCurrentConstraints", gcoPropertyType::BOOL, &getCopy, &setCopy),
};
// Counted from the array, so a new descriptor needs no second edit.
constexpr uint32_t kBodyBoneSitePropertyCount =
    sizeof(s_bodyBoneSiteDescriptors) / sizeof(s_bodyBoneSiteDescriptors[0]);
// Takes pointers to the descriptors above and feeds the table below, so the three statics have to
// keep this order within the file.
gcoDescriptorPointers<kBodyBoneSitePropertyCount> s_bodyBoneSiteDescriptorList(s_bodyBoneSiteDescriptors);
gcoPropertyTable s_bodyBoneSitePropertyTable("PlayBodyBoneSite", &pgmBodyBoneSite::s_classDefinition,
                                             s_bodyBoneSiteDescriptorList.items, kBodyBoneSitePropertyCount);
} // namespace
} // namespace ZendelGame
