/*
 * Exposes a placed particle emitter to the game and the editor as a switchable object. The switch
 * base class keeps a default and a current copy of the emission flag, and the overrides here carry
 * it to and from the emitter through the parameter service. Emitter and service are looked up
 * again on each call, so a missing one turns a write into nothing and a read into true. Static
 * initialisers register the class and its property table.
 */
#include "Play/PlayGame/World/pgmGCoParticleSystem.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiComponentObject.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoParticleSystem::s_classDefinition;

const char* pgmGCoParticleSystem::getRegisteredName() { return "GameParticleSystem"; }

namespace
{
constexpr const char* kGCoParticleSystemSource = "PlayGame\\pgmGCoParticleSystem";
constexpr uint32_t kGCoParticleSystemFactoryLine = 30;
// The leading true agrees with readSwitch, which also answers true when the emitter cannot be
// asked.
const pgmGCoGameplayObjectSwitch::Layout kEmission = {true, "GameParticleSystem", "Default_EmissionEnable",
                                                      "Current_EmissionEnable"};

Zendel::zdiParameterService* gCoParticleSystemParameterService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
}
} // namespace

gcoGameObject* pgmGCoParticleSystem::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoParticleSystem>(kGCoParticleSystemSource, kGCoParticleSystemFactoryLine,
                                                    static_cast<Zendel::zdiEngineId>(id));
}

// The variable exists for its initialiser, which registers the factory under the class name. It
// has to stay below s_classDefinition, because such objects in one source file are initialised
// from top to bottom.
[[maybe_unused]] static const bool s_gCoParticleSystemRegistered =
    pgmGCoParticleSystem::s_classDefinition.initWithArgFactory(
        &pgmGCoGameplayObjectBase::s_classDefinition, sizeof(pgmGCoParticleSystem),
        &pgmGCoParticleSystem::getRegisteredName, &pgmGCoParticleSystem::createWithArg);

pgmGCoParticleSystem::pgmGCoParticleSystem(Zendel::zdiEngineId engineComponent)
    : pgmGCoGameplayObjectSwitch(engineComponent, kEmission)
{
}

void pgmGCoParticleSystem::writeSwitch(bool value)
{
    Zendel::zdiEngineObject* emitter = contentObject();
    // The service is fetched only once an emitter is found, so this one null test covers both.
    if (Zendel::zdiParameterService* parameters = emitter ? gCoParticleSystemParameterService() : nullptr)
        parameters->setBool(emitter->getId(), "EmissionEnable", value);
}

bool pgmGCoParticleSystem::readSwitch() const
{
    bool emitting = true;
    Zendel::zdiEngineObject* emitter = contentObject();
    if (Zendel::zdiParameterService* parameters = emitter ? gCoParticleSystemParameterService() : nullptr)
        parameters->getBool(emitter->getId(), "EmissionEnable", &emitting);
    return emitting;
}

void pgmGCoParticleSystem::onStateRead() { writeSwitch(peekCurrentSwitch()); }

void pgmGCoParticleSystem::restart(bool flag)
{
    // Asked of the engine even while switched off.
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // Goes from the component id to the content object directly instead of through
    // contentObject(), which the switch methods use. An id of 0 is not looked up.
    Zendel::zdiComponentObject* object =
        scene && m_engineComponent ? scene->getComponentObject(m_engineComponent) : nullptr;
    Zendel::zdiEngineObject* emitter = object ? object->getContent() : nullptr;
    if (Zendel::zdiParameterService* parameters = emitter ? gCoParticleSystemParameterService() : nullptr)
        parameters->setBool(emitter->getId(), "Restart", flag);
}

// --- the property table "GameParticleSystem": the emission of both copies
// and the restart button.
namespace
{
pgmGCoParticleSystem* systemOf(gcoGameObject** object) { return gcoInstanceAs<pgmGCoParticleSystem>(object); }

// Restart is a button without stored state, so it reads as false for every valid system. A false
// return value means that the object or the out pointer was unusable.
bool gCoParticleSystemGetFalse(bool* out, gcoGameObject** object, int32_t)
{
    if (!systemOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool pressRestart(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGCoParticleSystem* system = systemOf(object);
    if (!system || !value)
        return false;
    // The edited value is passed on as it is, so writing false sets Restart to false.
    system->restart(*value);
    return true;
}

// The names are the editor's, spelling included.
using Emission = pgmGCoGameplayObjectSwitchProperties<pgmGCoParticleSystem>;
gcoPropertyDescriptor s_gCoParticleSystemDescriptors[] = {
    gcoDescribeProperty("CURRENT\\EmssionEnabled", gcoPropertyType::BOOL, &Emission::getCurrent, &Emission::setCurrent),
    gcoDescribeProperty("DEFAULT\\_EmssionEnabled", gcoPropertyType::BOOL, &Emission::getDefault,
                        &Emission::setDefault),
    gcoDescribeProperty("CURRENT\\Restart", gcoPropertyType::BOOL, &gCoParticleSystemGetFalse, &pressRestart),
};
constexpr uint32_t kGCoParticleSystemPropertyCount =
    sizeof(s_gCoParticleSystemDescriptors) / sizeof(s_gCoParticleSystemDescriptors[0]);
// Built from the array above and used by the table below, so the three must keep this order. The
// count follows the array: its three entries give 3.
gcoDescriptorPointers<kGCoParticleSystemPropertyCount>
    s_gCoParticleSystemDescriptorList(s_gCoParticleSystemDescriptors);
gcoPropertyTable s_gCoParticleSystemPropertyTable("GameParticleSystem", &pgmGCoParticleSystem::s_classDefinition,
                                                  s_gCoParticleSystemDescriptorList.items,
                                                  kGCoParticleSystemPropertyCount);
} // namespace
} // namespace ZendelGame
