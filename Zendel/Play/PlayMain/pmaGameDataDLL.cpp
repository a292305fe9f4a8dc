#include "Play/PlayMain/pmaGameDataDLL.h"

namespace ZendelGame
{
gcoGameObjectDefinition pmaGameDataDLL::s_classDefinition;

const char* pmaGameDataDLL::getRegisteredName() { return "pmaGameDataDLL"; }

[[maybe_unused]] static const bool s_registered =
    (gcoGameDataDLL::setFactory(&pmaGameDataDLL::create),
     pmaGameDataDLL::s_classDefinition.initSingleton(
         &gcoGameDataDLL::s_classDefinition, sizeof(pmaGameDataDLL), &pmaGameDataDLL::getRegisteredName,
         &pmaGameDataDLL::create, &gcoGameDataDLL::destroyInstance, &gcoGameDataDLL::getInstanceUnguarded,
         &gcoGameDataDLL::setInstance));

namespace
{
const char* const kObjectNames[pmaGameDataDLL::kObjectCount] = {
    // made by the GameCore part
    "guiMessagesPool", "gcoLibraryManager", "GameActorManager", "GameManager", "InputManager", "PlayManagerContainer",
    "pmaRegisterClass", "gcoGarbageManager", "pciCutCurveEditorManager",
    // made here
    "SessionManager", "PlayMainDebugManager", "GameStateManager", "QuestManager", "FightManager", "SkillManager",
    "EffectManager", "ActionManager", "CinematicManager", "NightDayCutsceneManager", "WaypointPathManager",
    "GameSettingsManager", "PlayGameComponentClassNameHelper", "MovementManager", "ScriptManager", "ScriptLevelManager",
    "StateTop", "GuiManager", "MusicManager", "MixerSnapshotManager"};
} // namespace

const char* const* pmaGameDataDLL::getObjectNames() { return kObjectNames; }

gcoGameObject* pmaGameDataDLL::create() { return CommonCore::create<pmaGameDataDLL>("PlayMain\\pmaGameDataDLL", 37); }

pmaGameDataDLL* pmaGameDataDLL::getInstance()
{
    gcoGameDataDLL* instance = gcoGameDataDLL::getInstance();
    return instance && instance->isKindOf(&s_classDefinition) ? static_cast<pmaGameDataDLL*>(instance) : nullptr;
}

pmaGameDataDLL::pmaGameDataDLL()
{
    for (int32_t i = kCoreObjectCount; i < kObjectCount; ++i)
        createObject(kObjectNames[i]);
}
} // namespace ZendelGame
