/*
 * Runs the game's frame by calling the managers in a fixed order, and also handles start-up, data
 * library loading, level and library events, and the editor preview. Managers and host services
 * are looked up at each use and a missing one is skipped, so the order of the calls is what ties
 * the systems together. The world comes from the host once per frame, and the steps that need it
 * are left out when there is none. Library events suspend world animation at once but resume it
 * through a flag that the next update with a world picks up. Five debug switches are published
 * through a property table built during static initialisation.
 */
#include "Play/PlayMain/pmaGameManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Game/GameLibrary/gliLibInstanciableStaticList.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"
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
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Actions/pgmStanceMemo.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmWaypointPathManager.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayScript/pscScriptManager.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kGameManagerFactoryLine = 65;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaGameManager, gcoGameManager, "GameManager", "PlayMain\\pmaGameManager",
                             kGameManagerFactoryLine)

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
    // The field is a template argument, so each switch gets its own function whose address fits
    // the descriptor's plain callback. On failure the output is left untouched.
    template <uint8_t pmaGameManager::*Field> static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        // The result is tested before use because the object handed in may be missing or not of
        // this class.
        pmaGameManager* manager = gcoInstanceAs<pmaGameManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->*Field != 0;
        return true;
    }

    // Returns false without changing the switch when the object or the value is missing.
    template <uint8_t pmaGameManager::*Field> static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        pmaGameManager* manager = gcoInstanceAs<pmaGameManager>(object);
        if (!manager || !value)
            return false;
        // Stores exactly 0 or 1, while the getter takes any nonzero byte as true.
        manager->*Field = *value ? 1 : 0;
        return true;
    }

    // Builds the descriptor for one switch, binding the getter and setter made for the same field,
    // so a property cannot read one byte and write another.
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
};

namespace
{
// Objects in one source file are initialised from top to bottom. The descriptors must therefore
// stay above the table that uses them, and they live for the whole run because the array below
// keeps their addresses.
gcoPropertyDescriptor s_drawReputation = pmaGameManagerProperties::drawReputation();
gcoPropertyDescriptor s_drawInteractions = pmaGameManagerProperties::drawInteractions();
gcoPropertyDescriptor s_drawVisibilityCache = pmaGameManagerProperties::drawVisibilityCache();
gcoPropertyDescriptor s_drawAchievements = pmaGameManagerProperties::drawAchievements();
gcoPropertyDescriptor s_drawSquadWinActionAndFight = pmaGameManagerProperties::drawSquadWinActionAndFight();
gcoPropertyDescriptor* const s_gameManagerProperties[] = {
    &s_drawReputation, &s_drawInteractions, &s_drawVisibilityCache, &s_drawAchievements, &s_drawSquadWinActionAndFight};
// The final 5 is the number of entries in the array above and is not derived from it. A new switch
// needs a descriptor, an array entry and a higher count.
gcoPropertyTable s_gameManagerPropertyTable("GameManager", &pmaGameManager::s_classDefinition, s_gameManagerProperties,
                                            5);

// The path group names handed to the host at start-up.
const Zendel::zdiPathGroupName kPathGroupNames[] = {{"NONE", 0}, {"OTHERS", 1}, {"ALL", -1}, {nullptr, 0}};

// Resources of the interface loaded into every world's resource context: the
// selection-marker effects and the preview animations.
const char* const kWorldResources[] = {"fxm_select01.pgz", "fxm_select02.pgz", "fxm_select02.pgz",
                                       "hum_pla_preview_weapon.zan", "hum_pla_idle_nor_hud_nw.zan"};

// Without a trailing underscore, so that the plain level name also passes the prefix test. The
// second constant has the underscore because it is the piece cut out of longer names.
constexpr const char* kTestCharacterPrefix = "test_character";
constexpr const char* kTestCharacterPart = "test_character_";

} // namespace

// There is one instance, held by the base class; this converts it to the derived type, so callers
// should be ready for null.
pmaGameManager* pmaGameManager::getInstance() { return gcoInstanceAs<pmaGameManager>(gcoGameManager::getInstance()); }

// Adds nothing to the base copy: the debug switches and the pending animation flag are not handled
// at this level.
bool pmaGameManager::copyInto(gcoGameObject* target) const { return gcoGameManager::copyInto(target); }

// --- start-up and shutdown

void pmaGameManager::startUp()
{
    // Classes are registered before the base starts, so that its start-up can already rely on
    // them. Scripts come last, when the base and the path groups are set up.
    if (gcoRegisterClass* registration = gcoRegisterClass::getInstance())
        registration->registerClasses();
    gcoGameManager::startUp();
    // The name table is passed without a count; its last entry has a null name to mark the end, so
    // new groups go before it.
    if (Zendel::zdiPathService* paths = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPathService))
        paths->setGroupNames(kPathGroupNames);
    if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        scripts->startUp();
}

// The base goes down first and scripting last, so scripts are still running while the base shuts
// down.
void pmaGameManager::shutDown()
{
    gcoGameManager::shutDown();
    if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        scripts->shutDown();
}

void pmaGameManager::onDataObjectCreated() { gcoGameManager::onDataObjectCreated(); }

void pmaGameManager::onGameStarted() {}

// Does nothing at this level; the resources of a world are requested by collectWorldResources when
// its level event arrives.
void pmaGameManager::preloadResources(uint32_t) {}

// --- the frame

void pmaGameManager::update(const gcoFrameData* frameData)
{
    // Read once before any step runs, so all world steps of this frame use the same pointer even
    // if the base or the state manager causes a change.
    Zendel::zdiWorld* world = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCurrentWorld);

    gcoGameManager::update(frameData);
    // Without a world the flag stays set, so the resume waits for the first frame that has one.
    // Clearing it first makes one request lead to one resume.
    if (m_worldAnimationPending && world)
    {
        m_worldAnimationPending = 0;
        resumeWorldAnimations(world);
    }
    if (pmaMusicManager* music = pmaMusicManager::getInstance())
        music->update(frameData);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->update(frameData);
    if (gcoInputManager* input = gcoInputManager::getInstance())
        input->update();
    // Music, mixer, input and game state run with or without a world, so this call can pass null.
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->update(world);

    // The steps that work on the world are skipped without one: the callee
    // would return at once.
    if (world)
    {
        if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
            scripts->update(world, frameData);
        if (pgmQuestManager* quests = pgmQuestManager::getInstanceDirect())
            quests->update(world);
        // Without frame data the effects get a step of 0, so the call still happens but no time
        // passes for them.
        pgmGCoInteractionController::updateAllFx(world, frameData ? frameData->durations[0] : 0.0f);
        if (pciCinematicManager* cinematics = pciCinematicManager::getInstance())
        {
            cinematics->update(frameData, world);
            cinematics->postUpdate(world);
        }
        if (pciNightDayCutsceneManager* nightDay = pciNightDayCutsceneManager::getInstance())
            nightDay->update(world);
    }

    // Actors are updated even without a world. This step sits between two groups of world steps,
    // which is why the world is tested a second time below.
    if (gcoGameActorManager* actors = gcoGameActorManager::getInstanceDirect())
        actors->update(frameData);

    if (!world)
        return;
    // The fight state is brought up to date before the behaviour controllers, and those before the
    // fighters, so each stage can use the result of the one before it in the same frame.
    if (pgmFightManager* fights = pgmFightManager::getInstance())
    {
        fights->updateFightState(world, frameData);
        fights->updateBehaviourControllers(world, frameData);
        fights->updateFighters(world, frameData);
    }
    if (pgmActionManager* actions = pgmActionManager::getInstanceDirect())
    {
        actions->updateCharacterActionsTimeSliced(frameData, world);
        actions->updateCharacterActions(frameData, world);
    }
    if (pgmSkillManager* skills = pgmSkillManager::getInstanceDirect())
        skills->updateSkillControllers(frameData, world);
    // The action manager gets a second turn here, after the skill controllers, so play actions run
    // with this frame's skill results, while the character actions above ran before them.
    if (pgmActionManager* actions = pgmActionManager::getInstanceDirect())
        actions->updatePlayActions(frameData, world);
    if (pgmEffectManager* effects = pgmEffectManager::getInstanceDirect())
        effects->updateEffects(frameData, world);
    // Movement follows fights, actions, skills and effects, so what they decided in this frame can
    // take effect without waiting for the next.
    if (pgmMovementManager* movement = pgmMovementManager::getInstanceDirect())
        movement->updateMovementControllers(frameData, world);
    if (pgmWaypointPathManager* paths = pgmWaypointPathManager::getInstanceDirect())
        paths->update(world);
    if (pciCutCurveEditorManager* curves = pciCutCurveEditorManager::getInstance())
        curves->update(frameData, world);
}

// Undoes the suspension set by library event 0. It passes false for the same world handle call
// that the event handler makes with true.
void pmaGameManager::resumeWorldAnimations(Zendel::zdiWorld* world)
{
    Zendel::zdiAnimationService* animation = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    if (animation && world)
        animation->setWorldSuspended(world->getHandle(), false);
}

// --- data libraries

bool pmaGameManager::loadGameLibraries()
{
    // Records may be replaced: what was remembered of them goes.
    pgmStanceMemo::forgetAll();
    // Base loading comes before the table refresh and the library files below, which depend on the
    // types being known.
    gcoGameManager::loadGameLibraries();
    // The type-name tables of the instanciable kinds are rebuilt now that
    // every type is registered.
    gliLibInstanciableStaticList::refreshAll(true);

    if (gcoInputManager* input = gcoInputManager::getInstance())
        input->loadPlayerConfigs(kInputLibrary);

    // Every file is attempted, whatever the results before it; only the
    // required ones decide whether start-up goes on.
    bool required = true;
    for (int32_t i = 0; i < kGameLibraryCount; ++i)
    {
        const bool loaded = loadLibrary(kGameLibraries[i]);
        // The position in the name table decides whether a file is required: a failure at an index
        // below kFirstRequiredLibrary is ignored, one at or above it fails the load. Inserting a
        // name early in the table shifts the later ones and can change which are required.
        if (i >= kFirstRequiredLibrary && !loaded)
            required = false;
    }
    // Leaves before the GUI is loaded or opened, so a failed start has no interface on screen.
    // Libraries that did load are not unloaded here.
    if (!required)
        return false;

    puiGuiManager* gui = puiGuiManager::getInstance();
    if (gui)
    {
        gui->loadInterface();
        gui->openInterface();
    }
    // Runs after the loop because it compares quests and needs the quest library in memory.
    pliQuestLibrary::checkNameUniqueness();
    // Outside game mode, as in the editor, the start-up resources are neither requested nor waited
    // for. In game mode the request must precede the wait, so that the interface has its resources
    // when this returns.
    if (CommonCore::isGameMode() && (gui = puiGuiManager::getInstance()) != nullptr)
    {
        gui->requestStartupResources();
        gui->waitStartupResources();
    }
    return true;
}

// --- events

void pmaGameManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // For level events param0 carries the world pointer as a raw value, so it may be cast in this
    // branch and not for other kinds.
    if (event->kind == gcoGameEventKind::LEVEL)
    {
        Zendel::zdiWorld* world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        switch (event->code)
        {
        case 0:
            onWorldEvent0(world);
            break;
        case 4:
            // For this code param2 holds the resource context, cut down to 32 bits.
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
    // Library events do not bring a world with them, so the host's current one is used. Without a
    // world both codes are dropped, and code 1 does not set the flag.
    if (event->kind == gcoGameEventKind::LIBRARY)
    {
        Zendel::zdiWorld* world = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCurrentWorld);
        if (!world)
            return;
        if (event->code == 0)
        {
            if (Zendel::zdiAnimationService* animation =
                    Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
                animation->setWorldSuspended(world->getHandle(), true);
        }
        else if (event->code == 1)
        {
            // Just notes the request. With code 0 followed by code 1, animation stops at the first
            // event and starts again in the next update that has a world, after the base update
            // has run.
            m_worldAnimationPending = 1;
        }
    }
}

// Level events 0, 5 and 8 have their own handlers but no work at this level; a world passed in may
// be null.
void pmaGameManager::onWorldEvent0(Zendel::zdiWorld*) {}

void pmaGameManager::onWorldEvent5(Zendel::zdiWorld*) {}

void pmaGameManager::onWorldEvent8(Zendel::zdiWorld*) {}

// Reports the level's file name as the current user's presence. A null name is replaced by an
// empty one so that the platform call does not receive null.
void pmaGameManager::onWorldEntered(Zendel::zdiWorld* world)
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    if (!platform || !world)
        return;
    const char* fileName = world->getFileName();
    platform->setPresence(platform->getCurrentUser(), fileName ? fileName : "");
}

// Needs the platform service for the user and the achievement service for the unlock. If either is
// missing the request is dropped, not kept for later.
void pmaGameManager::unlockAchievement(uint32_t achievement)
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    Zendel::zdiAchievementService* achievements =
        Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAchievementService);
    if (platform && achievements)
        achievements->unlock(platform->getCurrentUser(), achievement);
}

// Handles level event 4. The fixed resources load for any world, even a null one; the characters
// follow only for a level whose name starts with the test prefix.
void pmaGameManager::collectWorldResources(Zendel::zdiWorld* world, uint32_t resourceContext)
{
    Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
    if (resources)
        for (const char* file : kWorldResources)
            resources->loadByName(resourceContext, file);

    // A character test level shows the characters its name picks: their
    // resources (without the models' own, mode 2) load with the level.
    char suffix[256];
    // The suffix buffer is read only after getTestCharacterSuffix returned true, because a failed
    // call can leave it without a terminator.
    const gliGameActorLibrary* library = gliGameActorLibrary::getCurrent();
    if (!world || !library || !getTestCharacterSuffix(world->getFileName(), suffix, sizeof(suffix)))
        return;
    gcoResourceContextProxy proxy(resourceContext);
    const auto& definitions = library->gameActors.getArray();
    for (uint32_t i = 0; i < definitions.getCount(); ++i)
    {
        const gliGameActor* definition = definitions[i];
        // The library mixes several kinds of definitions; anything that is not a character is
        // passed over.
        if (!definition || !definition->isKindOf(pliCharacter::getStaticMetadata()))
            continue;
        const char* tag = definition->getTag();
        // A substring match, sensitive to case: the suffix "orc" selects any tag that contains
        // "orc". An empty suffix is found in every string, so the plain test level takes all
        // tagged characters.
        if (tag && std::strstr(tag, suffix))
            pgmApplyCharacterTemplate(proxy, tag, world, nullptr, 2);
    }
}

// Turns a level file name into the text to look for in character tags. "test_character_orc.lvl" is
// cut at its dot to 18 characters, loses the 15 of "test_character_" and leaves "orc".
// "test_character.lvl" leaves an empty suffix. The name must begin with the prefix, so one with a
// folder in front is refused.
bool pmaGameManager::getTestCharacterSuffix(const char* levelFileName, char* suffix, uint32_t size)
{
    const size_t prefixLength = std::strlen(kTestCharacterPrefix);
    if (!levelFileName || !suffix || size == 0 || std::strncmp(levelFileName, kTestCharacterPrefix, prefixLength) != 0)
        return false;
    // The level name without its extension (the text after the last dot that
    // follows the last path separator).
    size_t length = std::strlen(levelFileName);
    // Counts down with i one above the character looked at, so the unsigned index never drops
    // below zero. Stopping at a separator keeps a dot in a folder name from being taken for the
    // extension.
    for (size_t i = length; i > 0; --i)
    {
        const char c = levelFileName[i - 1];
        if (c == '/' || c == '\\')
            break;
        if (c == '.')
        {
            // Shortens the length and leaves the caller's string as it is; the code below must go
            // by length and not by the terminator.
            length = i - 1;
            break;
        }
    }
    // Exactly "test_character": every character is preloaded.
    const bool bare = length == prefixLength;
    // Copy it, leaving out every occurrence of "test_character_".
    const size_t partLength = std::strlen(kTestCharacterPart);
    uint32_t out = 0;
    // The header has no step because the body moves on by 15 for a removed part or by 1 for a
    // copied character.
    for (size_t i = 0; i < length;)
    {
        // The length test comes first so that a match cannot reach into the extension that was cut
        // off.
        if (i + partLength <= length && std::strncmp(levelFileName + i, kTestCharacterPart, partLength) == 0)
        {
            i += partLength;
            continue;
        }
        // Keeps one byte for the terminator: with size 256, 255 characters fit and one more makes
        // the call fail. A name that is too long is refused, not shortened, since a shortened
        // suffix could match other characters.
        if (out + 1 >= size)
            return false;
        suffix[out++] = levelFileName[i++];
    }
    suffix[out] = '\0';
    // A bare name contains no underscore part to remove, so the loop has copied all 14 characters;
    // they are discarded here.
    if (bare)
        suffix[0] = '\0';
    return true;
}

// Called by updateEditorPreview. A world without a game state still gets a moving camera, at
// normal speed, because the time scale falls back to 1.
void pmaGameManager::updateGameCamera(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    pgmGAcCamera* camera = pgmFindGameCamera(world);
    if (!camera || !frameData)
        return;
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    const float scale = state ? state->getTimeScale() : 1.0f;
    camera->update(frameData->time, frameData->durations[0], scale);
}

// --- editor

void pmaGameManager::updateMovementControllers(Zendel::zdiWorld* world, float value)
{
    if (!world)
        return;
    // The manager takes the value first and the world second, the reverse of this method's own
    // parameters.
    if (pgmMovementManager* movement = pgmMovementManager::getInstanceDirect())
        movement->updateControllerPass(value, world);
}

void pmaGameManager::updateEditorPreview(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    // Movement goes first, then the camera, the cinematics and finally the scene refresh, so the
    // refresh comes after the changes made by the others.
    if (world)
    {
        if (pgmMovementManager* movement = pgmMovementManager::getInstanceDirect())
            movement->updatePreview(frameData, world);
        updateGameCamera(world, frameData);
        if (pciCinematicManager* cinematics = pciCinematicManager::getInstance())
            cinematics->lateRefresh(frameData, world);
        if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
            scene->refreshPreview();
    }
    // Outside the world test, so the interface keeps updating in an editor that has no world open.
    if (puiGuiManager* gui = puiGuiManager::getInstance())
        gui->update(frameData);
}
} // namespace ZendelGame
