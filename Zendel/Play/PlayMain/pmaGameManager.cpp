#include "Play/PlayMain/pmaGameManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "Game/GameLibrary/gliLibInstanciableStaticList.h"
#include "Play/PlayLibrary/pliQuestLibrary.h"
#include "Interfaces/zdiAchievementService.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiPathService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutCurveEditorManager.h"
#include "Play/PlayCinematic/pciNightDayCutsceneManager.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGame/pgmActionManager.h"
#include "Play/PlayGame/pgmEffectManager.h"
#include "Play/PlayGame/pgmFightManager.h"
#include "Play/PlayGame/pgmMovementManager.h"
#include "Play/PlayGame/pgmQuestManager.h"
#include "Play/PlayGame/pgmSkillManager.h"
#include "Play/PlayGame/pgmWaypointPathManager.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayScript/pscScriptManager.h"

#include <cstring>

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_OF_BASE(pmaGameManager, gcoGameManager, "GameManager", "PlayMain\\pmaGameManager", 65)
pmaGameManager::FrameTrace pmaGameManager::s_frameTrace = nullptr;

const char* const pmaGameManager::kGameLibraries[kGameLibraryCount] = {
    "lib_sample_simple.zli",
    "lib_sample_advanced.zli",
    "library_quests.zli",
    "library_gameactor.zli",
    "library_play_action.zli",
    "library_skills.zli",
    "library_dialog.zli",
    "library_effects.zli",
    "library_item.zli",
    "library_equipment.zli",
    "library_skilltree.zli",
    "library_loots.zli",
    "library_behaviours.zli",
    "library_description_tags.zli",
    "music_library.zli",
    "character_preview_library.zli",
    "library_credits.zli",
    "footstep_library.zli",
    "library_map.zli",
    "library_infomessage.zli",
    "library_sequence2d.zli",
    "library_players.zli",
    "library_companions.zli",
    "library_levelchoice.zli",
    "library_diary.zli",
    "library_codex.zli",
    "library_characteristics.zli",
    "library_lookat.zli",
};

// --- the property table "GameManager": the five debug switches, each read and
// written directly on its byte.
struct pmaGameManagerProperties
{
    template <uint8_t pmaGameManager::*Field> static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        pmaGameManager* manager = asManager(object);
        if (!manager || !out)
            return false;
        *out = manager->*Field != 0;
        return true;
    }

    template <uint8_t pmaGameManager::*Field> static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        pmaGameManager* manager = asManager(object);
        if (!manager || !value)
            return false;
        manager->*Field = *value ? 1 : 0;
        return true;
    }

    template <uint8_t pmaGameManager::*Field> static gcoPropertyDescriptor make(const char* name)
    {
        gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, false);
        descriptor.value.init(&get<Field>, &set<Field>, 0, 0, 0, nullptr);
        return descriptor;
    }

    static gcoPropertyDescriptor drawReputation()
    {
        return make<&pmaGameManager::m_drawReputation>("DEBUG\\DebugDrawReputation");
    }
    static gcoPropertyDescriptor drawInteractions()
    {
        return make<&pmaGameManager::m_drawInteractions>("DEBUG\\DebugDrawInteractions");
    }
    static gcoPropertyDescriptor drawVisibilityCache()
    {
        return make<&pmaGameManager::m_drawVisibilityCache>("DEBUG\\DebugDrawVisibilityCache");
    }
    static gcoPropertyDescriptor drawAchievements()
    {
        return make<&pmaGameManager::m_drawAchievements>("DEBUG\\DebugDrawAchievements");
    }
    static gcoPropertyDescriptor drawSquadWinActionAndFight()
    {
        return make<&pmaGameManager::m_drawSquadWinActionAndFight>("DEBUG\\DebugDrawSquadWinActionAndFight");
    }

    static pmaGameManager* asManager(gcoGameObject** object)
    {
        gcoGameObject* o = object ? *object : nullptr;
        return (o && o->isKindOf(&pmaGameManager::s_classDefinition)) ? static_cast<pmaGameManager*>(o) : nullptr;
    }
};

namespace
{
gcoPropertyDescriptor s_drawReputation = pmaGameManagerProperties::drawReputation();
gcoPropertyDescriptor s_drawInteractions = pmaGameManagerProperties::drawInteractions();
gcoPropertyDescriptor s_drawVisibilityCache = pmaGameManagerProperties::drawVisibilityCache();
gcoPropertyDescriptor s_drawAchievements = pmaGameManagerProperties::drawAchievements();
gcoPropertyDescriptor s_drawSquadWinActionAndFight = pmaGameManagerProperties::drawSquadWinActionAndFight();
gcoPropertyDescriptor* const s_properties[] = {&s_drawReputation, &s_drawInteractions, &s_drawVisibilityCache,
                                               &s_drawAchievements, &s_drawSquadWinActionAndFight};
gcoPropertyTable s_propertyTable("GameManager", &pmaGameManager::s_classDefinition, s_properties, 5);

// The path group names handed to the host at start-up.
const Zendel::zdiPathGroupName kPathGroupNames[] = {{"NONE", 0}, {"OTHERS", 1}, {"ALL", -1}, {nullptr, 0}};

// Resources of the interface loaded into every world's resource context: the
// selection-marker effects and the preview animations.
const char* const kWorldResources[] = {"fxm_select01.pgz", "fxm_select02.pgz", "fxm_select02.pgz",
                                       "hum_pla_preview_weapon.zan", "hum_pla_idle_nor_hud_nw.zan"};

constexpr const char* kTestCharacterPrefix = "test_character";
constexpr const char* kTestCharacterPart = "test_character_";

Zendel::zdiZendelInterface* host() { return Zendel::zdiGetZendelInterface(); }
} // namespace

pmaGameManager* pmaGameManager::getInstance() { return gcoInstanceAs<pmaGameManager>(gcoGameManager::getInstance()); }

bool pmaGameManager::copyInto(gcoGameObject* target) const { return gcoGameManager::copyInto(target); }

// --- start-up and shutdown

void pmaGameManager::startUp()
{
    trace("GameManager.startUp");
    if (gcoRegisterClass* registration = gcoRegisterClass::getInstance())
        registration->registerClasses();
    gcoGameManager::startUp();
    if (Zendel::zdiZendelInterface* h = host())
        if (Zendel::zdiPathService* paths = h->getPathService())
            paths->setGroupNames(kPathGroupNames);
    if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        scripts->startUp();
}

void pmaGameManager::shutDown()
{
    trace("GameManager.shutDown");
    gcoGameManager::shutDown();
    if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        scripts->shutDown();
}

void pmaGameManager::onDataObjectCreated()
{
    trace("GameManager.onDataObjectCreated");
    gcoGameManager::onDataObjectCreated();
}

void pmaGameManager::onGameStarted() {}

void pmaGameManager::preloadResources(uint32_t) {}

// --- the frame

void pmaGameManager::update(const gcoFrameData* frameData)
{
    Zendel::zdiZendelInterface* h = Zendel::zdiGetZendelInterface();
    Zendel::zdiWorld* world = h ? h->getCurrentWorld() : nullptr;

    gcoGameManager::update(frameData);

    if (m_worldAnimationPending && world)
    {
        m_worldAnimationPending = 0;
        resumeWorldAnimations(world);
        trace("WorldAnimations.resume");
    }
    if (pmaMusicManager* music = pmaMusicManager::getInstance())
    {
        trace("MusicManager.update");
        music->update(frameData);
    }
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
    {
        trace("MixerSnapshotManager.update");
        mixer->update(frameData);
    }
    if (gcoInputManager* input = gcoInputManager::getInstance())
    {
        trace("InputManager.update");
        input->update();
    }
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
    {
        trace("GameStateManager.update");
        gameState->update(world);
    }

    // The steps below work on the world; each is skipped without one, as the
    // callee would return at once.
    if (world)
    {
        if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        {
            trace("ScriptManager.update");
            scripts->update(world, frameData);
        }
        if (pgmQuestManager* quests = pgmQuestManager::getInstanceDirect())
        {
            trace("QuestManager.update");
            quests->update(world);
        }
        if (pciCinematicManager* cinematics = pciCinematicManager::getInstance())
        {
            trace("CinematicManager.updatePlayers");
            cinematics->updatePlayers(frameData, world);
            trace("CinematicManager.updateRequests");
            cinematics->updateRequests(world);
        }
        if (pciNightDayCutsceneManager* nightDay = pciNightDayCutsceneManager::getInstance())
        {
            trace("NightDayCutsceneManager.update");
            nightDay->update(world);
        }
    }

    if (gcoGameActorManager* actors = gcoGameActorManager::getInstanceDirect())
    {
        trace("GameActorManager.update");
        actors->update(frameData);
    }

    if (!world)
        return;
    if (pgmFightManager* fights = pgmFightManager::getInstance())
    {
        trace("FightManager.updateFightState");
        fights->updateFightState(world, frameData);
        trace("FightManager.updateBehaviourControllers");
        fights->updateBehaviourControllers(world, frameData);
        trace("FightManager.updateFighters");
        fights->updateFighters(world, frameData);
    }
    if (pgmActionManager* actions = pgmActionManager::getInstanceDirect())
    {
        trace("ActionManager.updateCharacterActionsTimeSliced");
        actions->updateCharacterActionsTimeSliced(frameData, world);
        trace("ActionManager.updateCharacterActions");
        actions->updateCharacterActions(frameData, world);
    }
    if (pgmSkillManager* skills = pgmSkillManager::getInstanceDirect())
    {
        trace("SkillManager.updateSkillControllers");
        skills->updateSkillControllers(frameData, world);
    }
    if (pgmActionManager* actions = pgmActionManager::getInstanceDirect())
    {
        trace("ActionManager.updatePlayActions");
        actions->updatePlayActions(frameData, world);
    }
    if (pgmEffectManager* effects = pgmEffectManager::getInstanceDirect())
    {
        trace("EffectManager.updateEffects");
        effects->updateEffects(frameData, world);
    }
    if (pgmMovementManager* movement = pgmMovementManager::getInstanceDirect())
    {
        trace("MovementManager.updateMovementControllers");
        movement->updateMovementControllers(frameData, world);
    }
    if (pgmWaypointPathManager* paths = pgmWaypointPathManager::getInstanceDirect())
    {
        trace("WaypointPathManager.update");
        paths->update(world);
    }
    if (pciCutCurveEditorManager* curves = pciCutCurveEditorManager::getInstance())
    {
        trace("pciCutCurveEditorManager.update");
        curves->update(frameData, world);
    }
}

void pmaGameManager::resumeWorldAnimations(Zendel::zdiWorld* world)
{
    Zendel::zdiZendelInterface* h = host();
    Zendel::zdiAnimationService* animation = h ? h->getAnimationService() : nullptr;
    if (animation && world)
        animation->setWorldSuspended(world->getHandle(), false);
}

// --- data libraries

bool pmaGameManager::loadGameLibraries()
{
    gcoGameManager::loadGameLibraries();
    // The type-name tables of the instanciable kinds are rebuilt now that
    // every type is registered.
    gliLibInstanciableStaticList::refreshAll(true);

    if (gcoInputManager* input = gcoInputManager::getInstance())
    {
        trace("InputManager.loadPlayerConfigs");
        input->loadPlayerConfigs(kInputLibrary);
    }

    // Every file is attempted, whatever the results before it; only the
    // required ones decide whether start-up goes on.
    bool required = true;
    for (int32_t i = 0; i < kGameLibraryCount; ++i)
    {
        const bool loaded = loadLibrary(kGameLibraries[i]);
        if (i >= kFirstRequiredLibrary && !loaded)
            required = false;
    }
    if (!required)
        return false;

    puiGuiManager* gui = puiGuiManager::getInstance();
    if (gui)
    {
        trace("GuiManager.loadTopState");
        gui->loadTopState();
    }
    pliQuestLibrary::checkNameUniqueness();
    if (CommonCore::isGameMode() && (gui = puiGuiManager::getInstance()) != nullptr)
    {
        trace("GuiManager.prepareStartScreens");
        gui->prepareStartScreens();
        trace("GuiManager.showStartScreens");
        gui->showStartScreens();
    }
    return true;
}

// --- events

void pmaGameManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    if (event->kind == gcoGameEventKind::LEVEL)
    {
        Zendel::zdiWorld* world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        switch (event->code)
        {
        case 0:
            onWorldEvent0(world);
            break;
        case 4:
            collectWorldResources(world, static_cast<uint32_t>(event->param2));
            break;
        case 5:
            onWorldEvent5(world);
            break;
        case 7:
            onWorldEntered(world);
            break;
        case 8:
            onWorldEvent8(world);
            break;
        default:
            break;
        }
        return;
    }
    if (event->kind == gcoGameEventKind::LIBRARY)
    {
        Zendel::zdiZendelInterface* h = host();
        Zendel::zdiWorld* world = h ? h->getCurrentWorld() : nullptr;
        if (!world)
            return;
        if (event->code == 0)
        {
            if (Zendel::zdiAnimationService* animation = h->getAnimationService())
                animation->setWorldSuspended(world->getHandle(), true);
        }
        else if (event->code == 1)
        {
            m_worldAnimationPending = 1;
        }
    }
}

void pmaGameManager::onWorldEvent0(Zendel::zdiWorld*) {}

void pmaGameManager::onWorldEvent5(Zendel::zdiWorld*) {}

void pmaGameManager::onWorldEvent8(Zendel::zdiWorld*) {}

void pmaGameManager::onWorldEntered(Zendel::zdiWorld* world)
{
    Zendel::zdiZendelInterface* h = host();
    Zendel::zdiPlatformService* platform = h ? h->getPlatformService() : nullptr;
    if (!platform || !world)
        return;
    const char* fileName = world->getFileName();
    platform->setPresence(platform->getCurrentUser(), fileName ? fileName : "");
}

void pmaGameManager::unlockAchievement(uint32_t achievement)
{
    Zendel::zdiZendelInterface* h = host();
    Zendel::zdiPlatformService* platform = h ? h->getPlatformService() : nullptr;
    Zendel::zdiAchievementService* achievements = h ? h->getAchievementService() : nullptr;
    if (platform && achievements)
        achievements->unlock(platform->getCurrentUser(), achievement);
}

void pmaGameManager::collectWorldResources(Zendel::zdiWorld* world, uint32_t resourceContext)
{
    Zendel::zdiZendelInterface* h = host();
    Zendel::zdiResourceService* resources = h ? h->getResourceService() : nullptr;
    if (resources)
        for (const char* file : kWorldResources)
            resources->loadByName(resourceContext, file);

    // On a character test level the character definitions whose text holds
    // the level's suffix have their resources preloaded as well; the
    // character definitions join here with the game-actor library.
    char suffix[256];
    if (world && getTestCharacterSuffix(world->getFileName(), suffix, sizeof(suffix)))
        trace("GameManager.testCharacterPreload");
}

bool pmaGameManager::getTestCharacterSuffix(const char* levelFileName, char* suffix, uint32_t size)
{
    const size_t prefixLength = std::strlen(kTestCharacterPrefix);
    if (!levelFileName || !suffix || size == 0 || std::strncmp(levelFileName, kTestCharacterPrefix, prefixLength) != 0)
        return false;
    // The level name without its extension (the text after the last dot that
    // follows the last path separator).
    size_t length = std::strlen(levelFileName);
    for (size_t i = length; i > 0; --i)
    {
        const char c = levelFileName[i - 1];
        if (c == '/' || c == '\\')
            break;
        if (c == '.')
        {
            length = i - 1;
            break;
        }
    }
    // Copy it, leaving out every occurrence of "test_character_".
    const size_t partLength = std::strlen(kTestCharacterPart);
    uint32_t out = 0;
    for (size_t i = 0; i < length;)
    {
        if (i + partLength <= length && std::strncmp(levelFileName + i, kTestCharacterPart, partLength) == 0)
        {
            i += partLength;
            continue;
        }
        if (out + 1 >= size)
            return false;
        suffix[out++] = levelFileName[i++];
    }
    suffix[out] = '\0';
    // "test_character" itself leaves the name of the level as its own suffix.
    if (std::strcmp(suffix, kTestCharacterPrefix) == 0)
        suffix[0] = '\0';
    return true;
}

// --- editor

void pmaGameManager::updateMovementControllers(Zendel::zdiWorld* world, float value)
{
    if (!world)
        return;
    if (pgmMovementManager* movement = pgmMovementManager::getInstanceDirect())
        movement->updateControllerPass(value, world);
}

void pmaGameManager::updateEditorPreview(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    if (world)
    {
        if (pgmMovementManager* movement = pgmMovementManager::getInstanceDirect())
        {
            trace("MovementManager.updatePreview");
            movement->updatePreview(frameData, world);
        }
        // The world's game camera joins the preview here once the camera actor
        // exists.
        if (pciCinematicManager* cinematics = pciCinematicManager::getInstance())
        {
            trace("CinematicManager.updatePreview");
            cinematics->updatePreview(frameData, world);
        }
        Zendel::zdiZendelInterface* h = host();
        if (Zendel::zdiSceneService* scene = h ? h->getSceneService() : nullptr)
        {
            trace("SceneService.refreshPreview");
            scene->refreshPreview();
        }
    }
    if (puiGuiManager* gui = puiGuiManager::getInstance())
    {
        trace("GuiManager.update");
        gui->update(frameData);
    }
}
} // namespace ZendelGame
