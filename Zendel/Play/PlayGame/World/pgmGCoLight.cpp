/*
 * Keeps two copies of a light's state, current and default, and moves them between memory, the
 * engine's light object, archives and the property table. applyLightState carries a whole state to
 * the engine and readLightState brings one back; the apply and capture overrides run the base part
 * first and then use one of them on m_current or m_default. Each place that fills m_default also
 * clears its forcedCascade, so applying the default can give the cascade role up but never take
 * it. Objects at file scope register the class and its properties during static initialisation and
 * rely on their order of definition.
 */
#include "Play/PlayGame/World/pgmGCoLight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
// Stays above s_gCoLightRegistered: objects of one source file are initialised in order of
// definition, and the registration calls a method on this one.
gcoGameObjectDefinition pgmGCoLight::s_classDefinition;

const char* pgmGCoLight::getRegisteredName() { return "GameLight"; }

namespace
{
constexpr const char* kGCoLightSource = "PlayGame\\pgmGCoLight";
constexpr uint32_t kGCoLightFactoryLine = 40;
// Layout number of the level data in serialize; kSaveVersion is the separate one of
// serializeState. Raising either needs a matching test on the stored number, so that older data is
// not asked for entries it lacks.
constexpr uint32_t kLevelVersion = 4;
constexpr uint32_t kSaveVersion = 3;

// Can give null, so callers test the result before using it.
Zendel::zdiRenderService* renderService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService);
}
} // namespace

gcoGameObject* pgmGCoLight::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoLight>(kGCoLightSource, kGCoLightFactoryLine, static_cast<Zendel::zdiEngineId>(id));
}

// The bool exists so that its initialiser runs the registration at program start; its value is not
// read here.
[[maybe_unused]] static const bool s_gCoLightRegistered =
    pgmGCoLight::s_classDefinition.initWithArgFactory(&pgmGCoGameplayObjectBase::s_classDefinition, sizeof(pgmGCoLight),
                                                      &pgmGCoLight::getRegisteredName, &pgmGCoLight::createWithArg);

// The call has to be made here and not be left to a base destructor: by then virtual calls no
// longer reach this class's applyEnabled, and the cascade role would stay set.
pgmGCoLight::~pgmGCoLight() { setEnabled(false); }

bool pgmGCoLight::copyInto(gcoGameObject* target) const
{
    auto* other = gcoInstanceAs<pgmGCoLight>(target);
    // A target of another class is refused before the base copies anything, and a failing base
    // leaves both light states of the target untouched.
    if (!other || !pgmGCoGameplayObjectBase::copyInto(target))
        return false;
    // The flag travels with the current state, but only in memory: this part does not push the
    // copy to the engine.
    other->m_current = m_current;
    other->m_default = m_default;
    other->m_default.forcedCascade = false;
    return true;
}

// Does nothing without a light object or parameter service; without a render service the four
// parameters are still written and only the role is left alone. Colours are divided by 255, so 255
// becomes 1.0 and 51 becomes 0.2.
void pgmGCoLight::applyLightState(const pgmLightState& state)
{
    Zendel::zdiEngineObject* light = contentObject();
    Zendel::zdiParameterService* parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
    if (!light || !parameters)
        return;
    const Zendel::zdiEngineId id = light->getId();
    // The engine takes colours on a 0-1 scale.
    const float color[3] = {state.color.x / 255.0f, state.color.y / 255.0f, state.color.z / 255.0f};
    parameters->setColor(id, "Color", color);
    parameters->setVec3(id, "Attenuation", &state.attenuation.x);
    parameters->setFloat(id, "Intensity", state.intensity);
    parameters->setBool(id, "StopTraversal", !state.on);
    Zendel::zdiRenderService* render = renderService();
    if (!render)
        return;
    // A state that does not force clears the role only when this very light holds it. Clearing it
    // unconditionally would take it from another light whenever an ordinary one is applied.
    if (state.forcedCascade)
        render->setForcedCascadedLight(light->getHandle());
    else if (render->isForcedCascadedLight(light->getHandle()))
        render->setForcedCascadedLight(0);
}

pgmLightState pgmGCoLight::readLightState() const
{
    pgmLightState state;
    if (!isEnabled())
        return state;
    Zendel::zdiEngineObject* light = contentObject();
    Zendel::zdiParameterService* parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
    if (light && parameters)
    {
        const Zendel::zdiEngineId id = light->getId();
        float color[3];
        if (parameters->getColor(id, "Color", color))
            state.color = {color[0], color[1], color[2]};
        parameters->getVec3(id, "Attenuation", &state.attenuation.x);
        parameters->getFloat(id, "Intensity", &state.intensity);
        // The engine's parameter has the opposite sense of the on field, so it is read into a
        // separate variable and inverted: true there gives on = false.
        bool hidden = !state.on;
        if (parameters->getBool(id, "StopTraversal", &hidden))
            state.on = !hidden;
        Zendel::zdiRenderService* render = renderService();
        state.forcedCascade = render && render->isForcedCascadedLight(light->getHandle());
    }
    // The engine answers colours on a 0-1 scale.
    state.color = pgmColorTo255(state.color);
    return state;
}

void pgmGCoLight::applyEnabled(bool enabled)
{
    // Runs before the base part and tests the interface pointer first, so switching off without an
    // interface skips the role and still reaches the base.
    if (!enabled && m_current.forcedCascade && Zendel::zdiGetZendelInterface())
        if (Zendel::zdiRenderService* render = renderService())
            render->setForcedCascadedLight(0);
    pgmGCoGameplayObjectBase::applyEnabled(enabled);
}

void pgmGCoLight::applyCurrent()
{
    pgmGCoGameplayObjectBase::applyCurrent();
    applyLightState(m_current);
}

void pgmGCoLight::applyDefault()
{
    pgmGCoGameplayObjectBase::applyDefault();
    applyLightState(m_default);
}

void pgmGCoLight::captureCurrent()
{
    pgmGCoGameplayObjectBase::captureCurrent();
    m_current = readLightState();
}

void pgmGCoLight::captureDefault()
{
    pgmGCoGameplayObjectBase::captureDefault();
    m_default = readLightState();
    m_default.forcedCascade = false;
}

void pgmGCoLight::resetToDefault(bool apply)
{
    // The base is told not to apply, because m_current still holds the old light state at this
    // point. One applyCurrent after the copy then pushes the base part and the light together.
    pgmGCoGameplayObjectBase::resetToDefault(false);
    m_current = m_default;
    if (apply)
        applyCurrent();
}

void pgmGCoLight::keepAsDefault()
{
    pgmGCoGameplayObjectBase::keepAsDefault();
    // Takes m_current as it is held; this part does not read the engine first.
    m_default = m_current;
    m_default.forcedCascade = false;
}

// The reference points at m_current itself, so a later capture or write changes what it shows.
// Callers that need the old values must copy them.
const pgmLightState& pgmGCoLight::getCurrentLightState()
{
    captureCurrent();
    return m_current;
}

void pgmGCoLight::setCurrentLightState(const pgmLightState& state, bool apply)
{
    // With apply false the state is only stored, and the next getCurrentLightState overwrites it
    // with what readLightState returns.
    m_current = state;
    if (apply)
        applyCurrent();
}

void pgmGCoLight::setDefaultLightState(const pgmLightState& state)
{
    m_default = state;
    m_default.forcedCascade = false;
}

// The inner block ends the version object before the base part starts. The base part runs even
// after a failure here, and the result is true only if both succeed.
bool pgmGCoLight::serialize(Zendel::zdiArchive& archive)
{
    bool complete = true;
    {
        gcoArchiveVersion version(archive, kLevelVersion, getRegisteredName());
        const bool reading = archive.isReading();
        // When writing, the newest number is used, so the tests below select the full current
        // layout.
        const uint32_t stored = reading ? version.getStoredVersion() : kLevelVersion;
        complete = archive.serializeBool("Default_IsOn", m_default.on) &&
                   archive.serializeFloat("Default_Intensity", m_default.intensity) &&
                   serializeVector(archive, "Default_Color", m_default.color);
        // Attenuation came with version 4; for older data m_default keeps the value it had. The
        // call stands left of the && so that it runs even when an earlier entry failed.
        if (stored > 3)
            complete = serializeVector(archive, "Default_Attenuation", m_default.attenuation) && complete;
        // Only version 2 carries this entry. It is read and dropped, and its result does not
        // affect the return value.
        if (reading && stored == 2)
        {
            // Once stored with the default; the role is the current copy's.
            bool scratch = false;
            archive.serializeBool("Default_ForcedCascaded", scratch);
        }
        if (reading)
            m_default.forcedCascade = false;
    }
    return pgmGCoGameplayObjectBase::serialize(archive) && complete;
}

// Writes m_current as held, without refreshing it from the engine here.
bool pgmGCoLight::serializeState(Zendel::zdiArchive& archive)
{
    bool complete = true;
    {
        gcoArchiveVersion version(archive, kSaveVersion, getRegisteredName());
        const bool reading = archive.isReading();
        const uint32_t stored = reading ? version.getStoredVersion() : kSaveVersion;
        complete = archive.serializeBool("Current_IsOn", m_current.on) &&
                   archive.serializeFloat("Current_Intensity", m_current.intensity) &&
                   serializeVector(archive, "Current_Color", m_current.color);
        // Version 1 has on, intensity and colour, version 2 adds the cascade flag and version 3
        // the attenuation, which sits before the flag. A version 2 save therefore skips this
        // entry, reads the flag and keeps the attenuation already in m_current.
        if (stored >= 3)
            complete = serializeVector(archive, "Current_Attenuation", m_current.attenuation) && complete;
        if (stored >= 2)
            complete = archive.serializeBool("Current_ForcedCascaded", m_current.forcedCascade) && complete;
        // Pushes the state even if some entries failed to read; those fields go out with whatever
        // m_current holds.
        if (reading)
            applyLightState(m_current);
    }
    return pgmGCoGameplayObjectBase::serializeState(archive) && complete;
}

// --- the property table "GameLight": each field of both light states; a
// current one is refreshed from the engine when read and pushed to it when
// written.
namespace
{
pgmGCoLight* lightOf(gcoGameObject** object) { return gcoInstanceAs<pgmGCoLight>(object); }

// One instance per field, chosen by the member pointer. Reading has a side effect:
// getCurrentLightState captures first, so all of m_current is replaced and not just the field
// asked for.
template <typename Value, Value pgmLightState::*Field>
bool gCoLightGetCurrent(Value* out, gcoGameObject** object, int32_t)
{
    pgmGCoLight* light = lightOf(object);
    if (!light || !out)
        return false;
    *out = light->getCurrentLightState().*Field;
    return true;
}
template <typename Value, Value pgmLightState::*Field>
bool gCoLightSetCurrent(gcoGameObject** object, const Value* value, int32_t)
{
    pgmGCoLight* light = lightOf(object);
    if (!light || !value)
        return false;
    // Starts from the held state without a capture, so the other four fields are pushed as
    // m_current last had them. With intensity 1 held and 2 in the engine, setting the colour
    // writes intensity 1 back.
    pgmLightState state = light->peekCurrentLightState();
    state.*Field = *value;
    light->setCurrentLightState(state, true);
    return true;
}
template <typename Value, Value pgmLightState::*Field>
bool gCoLightGetDefault(Value* out, gcoGameObject** object, int32_t)
{
    pgmGCoLight* light = lightOf(object);
    if (!light || !out)
        return false;
    *out = light->getDefaultLightState().*Field;
    return true;
}
// Changes only the stored default; the engine's light stays as it is until the default is applied.
template <typename Value, Value pgmLightState::*Field>
bool gCoLightSetDefault(gcoGameObject** object, const Value* value, int32_t)
{
    pgmGCoLight* light = lightOf(object);
    if (!light || !value)
        return false;
    pgmLightState state = light->getDefaultLightState();
    state.*Field = *value;
    light->setDefaultLightState(state);
    return true;
}

using Vec3 = CommonCore::zdVec3;
using GCoLightBoolSetter = bool (*)(gcoGameObject**, const bool*, int32_t);
// The Value type of each accessor pair must match its pgmLightState field, and the property type
// beside it must describe the same kind of value. The cast on the last entry gives the null setter
// the function type that a bare nullptr lacks.
gcoPropertyDescriptor s_gCoLightDescriptors[] = {
    gcoDescribeProperty("CURRENT\\TurnOn", gcoPropertyType::BOOL, &gCoLightGetCurrent<bool, &pgmLightState::on>,
                        &gCoLightSetCurrent<bool, &pgmLightState::on>),
    gcoDescribeProperty("CURRENT\\SetIntensity", gcoPropertyType::FLOAT,
                        &gCoLightGetCurrent<float, &pgmLightState::intensity>,
                        &gCoLightSetCurrent<float, &pgmLightState::intensity>),
    gcoDescribeProperty("CURRENT\\SetColor", gcoPropertyType::COLOR, &gCoLightGetCurrent<Vec3, &pgmLightState::color>,
                        &gCoLightSetCurrent<Vec3, &pgmLightState::color>),
    gcoDescribeProperty("CURRENT\\SetAttenuation", gcoPropertyType::VECTOR3,
                        &gCoLightGetCurrent<Vec3, &pgmLightState::attenuation>,
                        &gCoLightSetCurrent<Vec3, &pgmLightState::attenuation>),
    gcoDescribeProperty("CURRENT\\SetForceCascaded", gcoPropertyType::BOOL,
                        &gCoLightGetCurrent<bool, &pgmLightState::forcedCascade>,
                        &gCoLightSetCurrent<bool, &pgmLightState::forcedCascade>),
    gcoDescribeProperty("DEFAULT\\_TurnOn", gcoPropertyType::BOOL, &gCoLightGetDefault<bool, &pgmLightState::on>,
                        &gCoLightSetDefault<bool, &pgmLightState::on>),
    gcoDescribeProperty("DEFAULT\\_SetIntensity", gcoPropertyType::FLOAT,
                        &gCoLightGetDefault<float, &pgmLightState::intensity>,
                        &gCoLightSetDefault<float, &pgmLightState::intensity>),
    gcoDescribeProperty("DEFAULT\\_SetColor", gcoPropertyType::COLOR, &gCoLightGetDefault<Vec3, &pgmLightState::color>,
                        &gCoLightSetDefault<Vec3, &pgmLightState::color>),
    gcoDescribeProperty("DEFAULT\\_SetAttenuation", gcoPropertyType::VECTOR3,
                        &gCoLightGetDefault<Vec3, &pgmLightState::attenuation>,
                        &gCoLightSetDefault<Vec3, &pgmLightState::attenuation>),
    // The default never forces: it reads false and takes nothing.
    gcoDescribeProperty("DEFAULT\\_SetForceCascaded", gcoPropertyType::BOOL,
                        &gCoLightGetDefault<bool, &pgmLightState::forcedCascade>, GCoLightBoolSetter(nullptr)),
};
// Derived from the array, so a new descriptor reaches both the pointer list and the table without
// another edit.
constexpr uint32_t kGCoLightPropertyCount = sizeof(s_gCoLightDescriptors) / sizeof(s_gCoLightDescriptors[0]);
gcoDescriptorPointers<kGCoLightPropertyCount> s_gCoLightDescriptorList(s_gCoLightDescriptors);
// Defined last because it takes the pointer list, which in turn is built from the descriptors
// above.
gcoPropertyTable s_gCoLightPropertyTable("GameLight", &pgmGCoLight::s_classDefinition, s_gCoLightDescriptorList.items,
                                         kGCoLightPropertyCount);
} // namespace
} // namespace ZendelGame
