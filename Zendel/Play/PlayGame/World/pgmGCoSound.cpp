/*
 * Exposes a placed sound as a switchable object whose switch is whether the sound plays. Each
 * access asks for the scene service and searches the component object for the sound again, with id
 * 0 standing for no sound. The current copy drives starting and stopping, while the default copy
 * is handed to the engine as the sound's emitter value. Class and property table are set up by
 * static initialisers.
 */
#include "Play/PlayGame/World/pgmGCoSound.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiComponentObject.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoSound::s_classDefinition;

const char* pgmGCoSound::getRegisteredName() { return "GameSound"; }

namespace
{
constexpr const char* kGCoSoundSource = "PlayGame\\pgmGCoSound";
constexpr uint32_t kGCoSoundFactoryLine = 30;
// The engine keeps a placed sound as one of these sub-object kinds.
constexpr int32_t kSoundKinds[] = {7, 8, 9};
const pgmGCoGameplayObjectSwitch::Layout kPlaying = {false, "GameSound", "Default_IsOn", "Current_IsOn"};

Zendel::zdiSceneService* gCoSoundSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}
} // namespace

gcoGameObject* pgmGCoSound::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoSound>(kGCoSoundSource, kGCoSoundFactoryLine, static_cast<Zendel::zdiEngineId>(id));
}

// Runs during static initialisation and needs s_classDefinition above it to be constructed first;
// without this variable the factory would not be registered.
[[maybe_unused]] static const bool s_gCoSoundRegistered =
    pgmGCoSound::s_classDefinition.initWithArgFactory(&pgmGCoGameplayObjectBase::s_classDefinition, sizeof(pgmGCoSound),
                                                      &pgmGCoSound::getRegisteredName, &pgmGCoSound::createWithArg);

pgmGCoSound::pgmGCoSound(Zendel::zdiEngineId engineComponent) : pgmGCoGameplayObjectSwitch(engineComponent, kPlaying) {}

Zendel::zdiEngineId pgmGCoSound::soundObject() const
{
    Zendel::zdiComponentObject* object = componentObject();
    if (!object)
        return 0;
    // The order of kSoundKinds decides when several kinds exist: with kinds 8 and 9 present, 7
    // finds nothing and the id of 8 is returned.
    for (int32_t kind : kSoundKinds)
        if (Zendel::zdiEngineObject* sound = object->findSubObject(kind))
            return sound->getId();
    return 0;
}

void pgmGCoSound::writeSwitch(bool value)
{
    Zendel::zdiSceneService* scene = gCoSoundSceneService();
    // Without a scene service the id is 0, so the check below also guards the scene pointer.
    const Zendel::zdiEngineId sound = scene ? soundObject() : 0;
    if (!sound)
        return;
    scene->setSoundStarted(sound, value);
    // Passes the default, not the value just written: with value true and default false the sound
    // is started now but its emitter value is false.
    scene->setSoundEmitterValue(sound, getDefaultSwitch());
}

bool pgmGCoSound::readSwitch() const
{
    Zendel::zdiSceneService* scene = gCoSoundSceneService();
    const Zendel::zdiEngineId sound = scene ? soundObject() : 0;
    return sound && scene->isSoundStarted(sound);
}

void pgmGCoSound::onStateRead() { applyCurrent(); }

bool pgmGCoSound::resetState()
{
    // A switched-off object counts as reset, though neither the engine nor the copies are touched
    // here.
    if (!isEnabled())
        return true;
    Zendel::zdiSceneService* scene = gCoSoundSceneService();
    // Needed here because the reset below does not write to the engine. No start or stop is
    // issued, only the emitter value is set.
    if (const Zendel::zdiEngineId sound = scene ? soundObject() : 0)
        scene->setSoundEmitterValue(sound, getDefaultSwitch());
    pgmGCoGameplayObjectSwitch::resetToDefault(false);
    return true;
}

// --- the property table "GameSound": whether it plays, in both copies.
namespace
{
using Playing = pgmGCoGameplayObjectSwitchProperties<pgmGCoSound>;
gcoPropertyDescriptor s_gCoSoundDescriptors[] = {
    gcoDescribeProperty("CURRENT\\Started", gcoPropertyType::BOOL, &Playing::getCurrent, &Playing::setCurrent),
    gcoDescribeProperty("DEFAULT\\_Started", gcoPropertyType::BOOL, &Playing::getDefault, &Playing::setDefault),
};
constexpr uint32_t kGCoSoundPropertyCount = sizeof(s_gCoSoundDescriptors) / sizeof(s_gCoSoundDescriptors[0]);
gcoDescriptorPointers<kGCoSoundPropertyCount> s_gCoSoundDescriptorList(s_gCoSoundDescriptors);
gcoPropertyTable s_gCoSoundPropertyTable("GameSound", &pgmGCoSound::s_classDefinition, s_gCoSoundDescriptorList.items,
                                         kGCoSoundPropertyCount);
} // namespace
} // namespace ZendelGame
