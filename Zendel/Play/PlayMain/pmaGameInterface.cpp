/*
 * Gives the host engine and its editor one object through which they drive the game: frame
 * updates, sessions, actors and components, properties, libraries, input, cutscenes and dialogue
 * previews. Calls tend to follow one shape: get a singleton manager, or test an object's class
 * with gcoInstanceAs, then forward the request, falling back to null, false, 0 or -1 when a piece
 * is missing. New objects come back through out pointers. Iterators and the class list are blocks
 * the host must hand back through the matching freeing method here. Little state is kept between
 * calls: the host pointer, the embedded property interface and the flags word behind getFlags.
 */
#include "Play/PlayMain/pmaGameInterface.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Actions/pgmStanceMemo.h"
#include "Play/PlayGame/World/pgmGAcDoor.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGCoGameplayObjectBase.h"

#include "Game/GameGUI/guiState.h"

#include "Game/GameCore/gcoInputManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameManager.h"
#include "Game/GameCore/gcoInputManager.h"
#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameCore/gcoManagerContainer.h"
#include "Game/GameCore/gcoLibPropertyIterator.h"
#include "Game/GameCore/gcoManager.h"
#include "Game/GameCore/gcoPropertyIterator.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCutCurveEditorManager.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeLink.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaRestoreVisibleCharactersOperation.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
namespace
{
// The object types the host's editor can place: class short name, label,
// default object name, and 1 for the interactive objects that come with
// their definition.
const ginPlaceableType kPlaceableTypes[pmaGameInterface::kPlaceableTypeCount] = {
    {"InteractiveObject", "Interactive Object", "InteractiveObject", 1},
    {"InteractiveObject", "Interactive Object (empty)", "InteractiveObject", 0},
    {"Door", "Door", "Door", 1},
    {"Chest", "Chest", "Chest", 1},
    {"CrossObject", "Cross Object", "CrossObject", 1},
    {"SpawnCharacter", "Spawn Character", "SpawnCharacter", 0},
    {"SpawnCompanion", "Spawn Companion", "SpawnCompanion", 0},
    {"MoveLimiter", "Move Limiter", "MoveLimiter", 0},
    {"PlaySquad", "Squad", "Squad", 0},
    {"StartPlayer", "Start Player", "StartPlayer", 0},
    {"TriggerStatic", "Trigger Static", "TriggerStatic", 0},
    {"FightHatch", "Fight Hatch", "FightHatch", 0},
    {"TriggerStaticSpawn", "Trigger Static Spawn", "TriggerStaticSpawn", 0},
    {"Waypoint", "Waypoint", "Waypoint", 0},
    {"WaypointPath", "Waypoint Path", "WaypointPath", 0},
    {"WaypointInfo", "Waypoint Info", "WaypointInfo", 0},
    {"TestBodyPart", "TestBodyPart", "TestBodyPart", 0},
    {"Compass", "Compass", "Compass", 0},
};
} // namespace

namespace
{
// The lines of the blocks this interface frees for the host.
constexpr const char* kInterfacePath = "PlayMain\\pmaGameInterface";
// Objects and components are freed by the same helper, destroyAndFree, and differ only in the line
// number they pass on to memoryFree.
constexpr uint32_t kDestroyObjectLine = 964;
constexpr uint32_t kDestroyComponentLine = 1087;
constexpr const char* kClassListPath = "GameCore\\gcoGameObjectDefinition";
constexpr uint32_t kClassListAllocLine = 590;
constexpr uint32_t kClassListFreeLine = 613;

// The build number the host's tools show.
constexpr const char* kBuildNumberText = "25075";

// Bit 0 of the flags word: debug display asked for.
constexpr uint32_t kDebugDisplayFlag = 1;

// Works from a class name alone, so the host can ask about a class before any object of it exists.
// A null or unknown name leaves the definition null and answers false.
bool isClassOf(const char* className, const gcoGameObjectDefinition* base)
{
    const gcoGameObjectDefinition* definition = className ? gcoGameObjectDefinition::findByName(className) : nullptr;
    return definition && definition->isKindOf(base);
}

// Destroys an object and gives its block back to the host.
void destroyAndFree(gcoGameObject* object, uint32_t line)
{
    // The actors made for each cutscene or dialogue leave their block to
    // the cinematic manager's spares.
    if (gciPlayerSpares::destroyKeepingActor(object))
        return;
    // The destruction has to come before memoryFree, because it is a call on the living object.
    // The pointer is dead for the caller afterwards, whichever of the two ways was taken.
    object->destroy(0);
    CommonCore::memoryFree(object, kInterfacePath, line);
}
} // namespace

// The frame data is passed through untouched, and without a game manager the frame is simply
// skipped. The same holds for the forwarding calls below: the host may make them before the
// managers exist or after they are gone.
void pmaGameInterface::update(const gcoFrameData* frame)
{
    if (gcoGameManager* gameManager = gcoGameManager::getInstance())
        gameManager->update(frame);
}

// The only place here that runs the session manager's update, so the host has to keep calling it
// apart from the frame update above.
void pmaGameInterface::processSessionRequests(uint32_t /*unused*/)
{
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->update();
}

void pmaGameInterface::updateMovementControllers(Zendel::zdiWorld* world, float value)
{
    if (pmaGameManager* gameManager = pmaGameManager::getInstance())
        gameManager->updateMovementControllers(world, value);
}

void pmaGameInterface::updateEditorPreview(Zendel::zdiWorld* world, const gcoFrameData* frame)
{
    if (pmaGameManager* gameManager = pmaGameManager::getInstance())
        gameManager->updateEditorPreview(world, frame);
}

void pmaGameInterface::onGameStarted()
{
    if (gcoGameManager* gameManager = gcoGameManager::getInstance())
        gameManager->onGameStarted();
}

void pmaGameInterface::loadGameLibraries()
{
    if (gcoGameManager* gameManager = gcoGameManager::getInstance())
        gameManager->loadGameLibraries();
}

// The number is only a switch: 0 passes false to enterPlayState, and 1, 2 or any other value
// passes true.
void pmaGameInterface::setGameState(uint32_t state)
{
    if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
        manager->enterPlayState(state != 0);
}

void pmaGameInterface::preloadResources(uint32_t context)
{
    if (gcoGameManager* gameManager = gcoGameManager::getInstance())
        gameManager->preloadResources(context);
}

void pmaGameInterface::pauseGame()
{
    // Explore gives way to the walk-over type, where the player does not act.
    if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
        manager->requestGameType(pgmGAcGameState::WALKOVER, 0);
}

// The counterpart of pauseGame. It asks for EXPLORE whatever type was current before the pause, as
// neither call remembers one.
void pmaGameInterface::resumeGame()
{
    if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
        manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
}

void pmaGameInterface::setGameStateParam(uint32_t first, uint32_t second)
{
    if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
        manager->showHudState(first != 0, second != 0);
}

void pmaGameInterface::doNothing() {}

bool pmaGameInterface::alwaysTrue(uint32_t, uint32_t) { return true; }

bool pmaGameInterface::alwaysFalse(uint32_t, uint32_t) { return false; }

// The property is found by its name through the embedded property interface, with the actor
// manager as the object it belongs to. Without a name or a manager nothing is set, and the caller
// is not told.
void pmaGameInterface::setActorManagerBoolA(const char* propertyName, bool value)
{
    gcoGameActorManager* manager = gcoGameActorManager::getInstance();
    if (propertyName && manager)
        m_propertyInterface.setBool(manager, propertyName, value);
}

// False has several meanings here: the property is false, the name is null, or there is no actor
// manager. A caller that must tell these apart needs another way to ask.
bool pmaGameInterface::getActorManagerBoolA(const char* propertyName)
{
    gcoGameActorManager* manager = gcoGameActorManager::getInstance();
    return propertyName && manager && m_propertyInterface.getBool(manager, propertyName);
}

// The B pair reads and writes the very same properties as the A pair, so a value set through one
// is seen through the other.
void pmaGameInterface::setActorManagerBoolB(const char* propertyName, bool value)
{
    setActorManagerBoolA(propertyName, value);
}

bool pmaGameInterface::getActorManagerBoolB(const char* propertyName) { return getActorManagerBoolA(propertyName); }

void pmaGameInterface::getObjectOwner(gcoGameObject** out, gcoGameObject* object)
{
    if (out)
        *out = object ? object->getOwner() : nullptr;
}

// What comes back is the name of the object's class, so two objects of one class give the same
// text.
const char* pmaGameInterface::getObjectName(gcoGameObject* object) { return object ? object->getClassName() : nullptr; }

// The nodes lie side by side in one block, so the first node's address is also the block's
// address, and the whole list is freed at once. The caller owns it and gives it back through
// freeGameClassList.
ginGameClassNode* pmaGameInterface::listGameClasses()
{
    // One node per entry of the level-object class table and a closing node
    // of value 0, linked both ways.
    const uint32_t count = gcoGameObjectDefinition::getLevelObjectClassCount();
    const gcoLevelObjectClassEntry* table = gcoGameObjectDefinition::getLevelObjectClassTable();
    auto* nodes = static_cast<ginGameClassNode*>(CommonCore::memoryAlloc(
        static_cast<uint32_t>(sizeof(ginGameClassNode) * (count + 1)), kClassListPath, kClassListAllocLine, nullptr));
    if (!nodes)
        return nullptr;
    // The loop runs to count inclusive to fill the closing node. With two classes there are three
    // nodes: 0 links to 1, 1 links to 2, and node 2 has value 0 and no next. With no classes the
    // single node is both first and last.
    for (uint32_t i = 0; i <= count; ++i)
    {
        // The index test comes first because the closing node has no table entry. A class may
        // itself have depth 0, so a walk should end at the null next link and not at the first
        // value of 0.
        nodes[i].value = (i < count && table) ? table[i].depth : 0;
        nodes[i].previous = i > 0 ? &nodes[i - 1] : nullptr;
        nodes[i].next = i < count ? &nodes[i + 1] : nullptr;
    }
    return nodes;
}

// Takes the pointer listGameClasses returned, which is the start of the block. A node from the
// middle of the list must not be passed here.
void pmaGameInterface::freeGameClassList(ginGameClassNode* list)
{
    if (list)
        CommonCore::memoryFree(list, kClassListPath, kClassListFreeLine);
}

void pmaGameInterface::createObjectByName(gcoGameObject** out, const char* className)
{
    if (out)
        *out = className ? gcoGameObjectDefinition::createByName(className) : nullptr;
}

void pmaGameInterface::resetGameplayObject(gcoGameObject* object)
{
    // The editor's reset: the object's current state goes back to its
    // default one, without writing the engine (the editor shows the level
    // data's placement itself).
    if (pgmGCoGameplayObjectBase* gameplay = gcoInstanceAs<pgmGCoGameplayObjectBase>(object))
    {
        gameplay->resetState();
        gameplay->resetToDefault(false);
    }
}

// The class test is what makes the static_cast valid: only actors and components are switched
// here, and an object of any other class is left as it is.
void pmaGameInterface::setObjectEnabled(gcoGameObject* object, bool enabled)
{
    if (isGameActor(object) || isGameComponent(object))
        static_cast<gcoGameLevelObject*>(object)->setEnabled(enabled);
}

bool pmaGameInterface::isGameActor(gcoGameObject* object) { return gcoInstanceAs<gcoGameActor>(object) != nullptr; }

bool pmaGameInterface::isGameComponent(gcoGameObject* object)
{
    return gcoInstanceAs<gcoGameComponent>(object) != nullptr;
}

// The two class-name tests answer for derived classes as well, since isClassOf asks isKindOf and
// does not compare names.
bool pmaGameInterface::isActorClass(const char* className)
{
    return isClassOf(className, &gcoGameActor::s_classDefinition);
}

bool pmaGameInterface::isComponentClass(const char* className)
{
    return isClassOf(className, &gcoGameComponent::s_classDefinition);
}

void pmaGameInterface::createActorForEngineObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world,
                                                  const char* engineClassName, const char* gameClassName, bool enable)
{
    // The handle is cleared before the manager is looked up, so a caller reads 0 and not an old
    // handle when no actor could be made.
    if (!out)
        return;
    *out = 0;
    // Taken without the validity test, as the editor creates objects at any time.
    if (gcoGameActorManager* manager = gcoGameActorManager::getInstanceDirect())
        manager->createActorForEngineObject(out, world, engineClassName, gameClassName, enable);
}

void pmaGameInterface::createActorByName(gcoGameActor** out, const char* className, Zendel::zdiHandle engineObject)
{
    if (!out)
        return;
    gcoGameActorManager* manager = gcoGameActorManager::getInstance();
    *out = manager ? manager->createActorByName(className, engineObject) : nullptr;
}

// A clone is a new actor of the source's own class, bound to the engine object given here and then
// filled from the source. The source's engine object is not used for it.
void pmaGameInterface::cloneActor(gcoGameActor** out, gcoGameActor* source, Zendel::zdiHandle engineObject)
{
    if (!out)
        return;
    *out = nullptr;
    gcoGameActorManager* manager = gcoGameActorManager::getInstance();
    if (!source || !manager)
        return;
    // Creation goes first because copyInto needs a finished target. If the manager makes nothing,
    // the copy is skipped and the caller gets null.
    gcoGameActor* made = manager->createActorByName(source->getClassName(), engineObject);
    if (made)
        source->copyInto(made);
    *out = made;
}

// Reports the switch that setObjectEnabled changes, but for any level object and not just actors
// and components. Something that is no level object reads as disabled.
bool pmaGameInterface::getObjectFlagA(gcoGameObject* object)
{
    gcoGameLevelObject* levelObject = gcoInstanceAs<gcoGameLevelObject>(object);
    return levelObject && levelObject->isEnabled();
}

bool pmaGameInterface::getObjectFlagB(gcoGameObject* object) { return getObjectFlagA(object); }

// One call serves whatever direction the archive has. What matters is that the choice between the
// two formats below depends only on the object's class, so data written by one branch is read back
// by the same branch as long as the class keeps its setting.
bool pmaGameInterface::serializeObject(gcoGameObject* object, Zendel::zdiArchive* archive)
{
    if (!object || !archive)
        return false;
    // The classes whose state the host saves object by object give their
    // run-time state; every other object its design data.
    gcoGameLevelObject* levelObject = gcoInstanceAs<gcoGameLevelObject>(object);
    // Both conditions are needed: serializeState belongs to level objects, and only classes with
    // the save-state mark use it. A level object whose class lacks the mark falls through to its
    // design data.
    if (levelObject && object->getClassDefinition()->getSaveState())
        return levelObject->serializeState(*archive);
    return object->serialize(*archive);
}

// The answer is true even for a null object, so it says nothing about whether something was
// destroyed.
bool pmaGameInterface::destroyObject(gcoGameObject* object)
{
    if (object)
        destroyAndFree(object, kDestroyObjectLine);
    return true;
}

// Unlike destroyObject this gives no memory back itself: it passes the release on to the object
// with the host's word on whether destruction follows.
void pmaGameInterface::releaseObject(gcoGameObject* object, bool destroying)
{
    if (object)
        object->release(destroying);
}

void pmaGameInterface::initActorComponents(gcoGameActor* actor)
{
    if (actor)
        actor->initComponents();
}

void pmaGameInterface::activateActor(gcoGameActor* actor)
{
    if (actor)
        actor->activate();
}

void pmaGameInterface::reactivateActor(gcoGameActor* actor, int32_t argument)
{
    if (actor)
        actor->reactivate(argument);
}

void pmaGameInterface::deactivateActor(gcoGameActor* actor)
{
    if (actor)
        actor->deactivate();
}

// The out value is written even when the actor or the name is missing, so a failed search always
// leaves null there and never an earlier result.
void pmaGameInterface::findActorComponent(gcoGameComponent** out, gcoGameActor* actor, const char* name)
{
    if (out)
        *out = (actor && name) ? actor->findComponentByName(name) : nullptr;
}

void pmaGameInterface::collectActorResources(gcoGameActor* actor, CommonCore::zdResourceHandler* handler)
{
    if (actor && handler)
        actor->collectResources(*handler);
}

bool pmaGameInterface::applyActorResources(gcoGameActor* actor) { return actor && actor->applyResources(); }

void pmaGameInterface::registerActorStreamingResources(gcoGameActor* actor)
{
    if (actor)
        actor->registerStreamingResources();
}

void pmaGameInterface::collectActorStreamingItems(gcoGameActor* actor, StreamingItemArray* list,
                                                  StreamingItemArray* items)
{
    if (actor && list && items)
        actor->collectStreamingItems(*list, *items);
}

// The three results belong together, so with any of the pointers null none of them is written.
void pmaGameInterface::getActorBoundsAndTransform(gcoGameActor* actor, CommonCore::zdVec3* minimum,
                                                  CommonCore::zdVec3* maximum, CommonCore::zdMatrix44* transform)
{
    if (actor && minimum && maximum && transform)
        actor->getBoundsAndTransform(*minimum, *maximum, *transform);
}

const char* pmaGameInterface::getActorLabel(gcoGameObject* object)
{
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object);
    return actor ? actor->getLabel().c_str() : nullptr;
}

// An id of 0 stands for no actor: it is what an object of another class gives.
void pmaGameInterface::getActorEngineId(Zendel::zdiEngineId* out, gcoGameObject* object)
{
    if (!out)
        return;
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object);
    *out = actor ? actor->getEngineId() : 0;
}

// Hands out the constant table itself, so the host must neither change nor free it. The count may
// be left out by passing null.
const ginPlaceableType* pmaGameInterface::getPlaceableTypes(uint32_t* count)
{
    if (count)
        *count = kPlaceableTypeCount;
    return kPlaceableTypes;
}

// The property iterators handed to the host.
constexpr const char* kIteratorPath = "PlayMain\\pmaGameInterface";
// Each allocation and the shared free carry their own line number next to the path.
constexpr uint32_t kPropertyIteratorLine = 728;
constexpr uint32_t kLibPropertyIteratorLine = 739;
constexpr uint32_t kIteratorFreeLine = 745;

// The iterator is built in a block from the common allocator, which is why it must go back through
// destroyIterator and not through delete. Null means either no object or no memory.
Zendel::zdiPropertyIterator* pmaGameInterface::createPropertyIterator(gcoGameObject* object)
{
    if (!object)
        return nullptr;
    void* block = CommonCore::memoryAlloc(sizeof(gcoPropertyIterator), kIteratorPath, kPropertyIteratorLine, nullptr);
    return block ? ::new (block) gcoPropertyIterator(object) : nullptr;
}

// Walks the properties described by the element's metadata, where the iterator above is built from
// an object. The caller owns this one in the same way.
Zendel::zdiPropertyIterator* pmaGameInterface::createLibPropertyIterator(CommonCore::zdLibBaseElement* element)
{
    if (!element)
        return nullptr;
    void* block =
        CommonCore::memoryAlloc(sizeof(gcoLibPropertyIterator), kIteratorPath, kLibPropertyIteratorLine, nullptr);
    return block ? ::new (block) gcoLibPropertyIterator(element->getMetadata()) : nullptr;
}

void pmaGameInterface::destroyIterator(Zendel::zdiPropertyIterator* iterator)
{
    if (!iterator)
        return;
    // The destruction goes through the interface, so one method serves both iterator kinds without
    // knowing which it got. It must run before the block is freed, as the call still needs the
    // living object.
    iterator->destroy(0);
    CommonCore::memoryFree(iterator, kIteratorPath, kIteratorFreeLine);
}

Zendel::zdiPropertyInterface* pmaGameInterface::getPropertyInterface() { return &m_propertyInterface; }

void pmaGameInterface::createComponent(gcoGameComponent** out, gcoGameActor* actor, const char* className)
{
    if (out)
        *out = (actor && className) ? actor->getOrCreateComponent(className, false, true) : nullptr;
}

// Works as cloneActor does, but the target is made by the receiving actor under the source's class
// name, with the same switches createComponent uses. The source stays with its own actor.
void pmaGameInterface::cloneComponent(gcoGameComponent** out, gcoGameComponent* source, gcoGameActor* actor)
{
    if (!out)
        return;
    *out = nullptr;
    if (!source || !actor)
        return;
    gcoGameComponent* made = actor->getOrCreateComponent(source->getClassName(), false, true);
    if (made)
        source->copyInto(made);
    *out = made;
}

const char* pmaGameInterface::getComponentName(gcoGameObject* object)
{
    return isGameComponent(object) ? object->getClassName() : nullptr;
}

// The text is the component's engine name, asked of the component itself; its owner is not looked
// up here.
const char* pmaGameInterface::getComponentOwnerName(gcoGameObject* object)
{
    gcoGameComponent* component = gcoInstanceAs<gcoGameComponent>(object);
    return component ? component->getEngineName() : nullptr;
}

// The value written is the engine id of the actor that owns the component, and no coordinates are
// involved. The id is 0 when the object is no component or its owner is no actor.
void pmaGameInterface::getComponentPosition(Zendel::zdiEngineId* out, gcoGameObject* object)
{
    if (!out)
        return;
    gcoGameComponent* component = gcoInstanceAs<gcoGameComponent>(object);
    // Two class tests in a row: getOwner gives a plain object, so it has to be proved an actor
    // before its engine id can be asked.
    gcoGameActor* owner = component ? gcoInstanceAs<gcoGameActor>(component->getOwner()) : nullptr;
    *out = owner ? owner->getEngineId() : 0;
}

void pmaGameInterface::attachComponent(gcoGameComponent* component, Zendel::zdiHandle engineActor, uint32_t value)
{
    if (component)
        component->attachToEngineActor(engineActor, value);
}

void pmaGameInterface::placeComponentAtNode(gcoGameComponent* component, Zendel::zdiSceneNode node)
{
    if (component)
        component->placeAtNode(node);
}

// Shares serializeObject, so components follow the same choice between run-time state and design
// data as actors do.
bool pmaGameInterface::serializeComponent(gcoGameComponent* component, Zendel::zdiArchive* archive)
{
    return serializeObject(component, archive);
}

void pmaGameInterface::releaseComponent(gcoGameComponent* component, bool destroying)
{
    if (component)
        component->release(destroying);
}

// Goes the same way as destroyObject, spares included, but reports nothing back.
void pmaGameInterface::destroyComponent(gcoGameComponent* component)
{
    if (component)
        destroyAndFree(component, kDestroyComponentLine);
}

void pmaGameInterface::collectComponentResources(gcoGameComponent* component, CommonCore::zdResourceHandler* handler)
{
    if (component && handler)
        component->collectResources(*handler);
}

bool pmaGameInterface::resetComponentState(gcoGameComponent* component) { return component && component->resetState(); }

// The flags are handed over as they are and bit 0 is not tested here, so whether to draw is left
// to the object. drawObjectDebugDetails is stricter and tests the bit first.
bool pmaGameInterface::drawObjectDebug(gcoGameObject* object, const float* transform)
{
    return object && object->drawDebug(transform, getFlags());
}

bool pmaGameInterface::drawObjectDebugB(gcoGameObject* object, const float* transform)
{
    return drawObjectDebug(object, transform);
}

bool pmaGameInterface::drawObjectDebugDetails(gcoGameObject* object, const float* transform)
{
    if (!isObjectDebugDisplayed(object))
        return false;
    // No separate null test is needed for the object, because isObjectDebugDisplayed has already
    // answered false for a null one. Loosening that test would leave this line unguarded.
    return object->drawDebugDetails(transform, getFlags());
}

bool pmaGameInterface::drawObjectDebugVolume(gcoGameObject* object, const float* transform)
{
    return object && object->drawDebugVolume(transform);
}

// The pointer is read only when select is true, and the first and last arguments play no part.
// With select false the result is 0 whatever the pointer holds, so 0 can also be a real value.
uint32_t pmaGameInterface::selectValue(uint32_t, const uint32_t* value, bool select, uint32_t)
{
    return (select && value) ? *value : 0;
}

uint32_t pmaGameInterface::readValue(uint32_t, const uint32_t* value, uint32_t, uint32_t) { return value ? *value : 0; }

void pmaGameInterface::setActorMovementPosition(gcoGameActor* actor, const CommonCore::zdVec3* position)
{
    // The root translation of the actor's animations, as the host took it.
    // The host may hand any bound object: only actors have a controller.
    pgmGCoMovementController* movement = pgmGetMovementController(gcoInstanceAs<gcoGameActor>(actor));
    if (movement && position)
        movement->addRootMotion(*position);
}

void pmaGameInterface::setActorMovementVector(gcoGameActor* actor, const CommonCore::zdVec3* vector)
{
    // The root rotation of the actor's animations, in degrees.
    pgmGCoMovementController* movement = pgmGetMovementController(gcoInstanceAs<gcoGameActor>(actor));
    if (movement && vector)
        movement->addRootRotation(*vector);
}

// More than a question: applyPendingBlend acts on the controller, so calling this twice in a step
// is not the same as calling it once.
bool pmaGameInterface::queryActionController(gcoGameActor* actor)
{
    // An animation that ended during the host's step is followed at once.
    pgmGCoActionController* controller = pgmGetActionController(actor);
    return controller && controller->applyPendingBlend();
}

// A null manager is a valid argument and means every manager reached by the broadcast, while a
// null event is dropped before either way is taken.
void pmaGameInterface::sendManagerMessage(gcoManager* manager, const gcoGameEvent* event)
{
    if (!event)
        return;
    if (manager)
        manager->onGameEvent(event);
    else
        gcoManager::broadcast(event);
}

// A null result means that one of the arguments was missing. Otherwise the caller's own box comes
// back, filled or zeroed, so the returned pointer is no sign that the object had bounds to give.
float* pmaGameInterface::getObjectBounds(gcoGameObject* object, float* box, float* transform, int32_t mode)
{
    if (!object || !box || !transform)
        return nullptr;
    // Mode 1 asks for the bounds unconditionally, and mode 0 only while the object's debug display
    // is on. Any other mode, 2 for example, ends in the zeroed result below.
    if (mode == 1 || (mode == 0 && isObjectDebugDisplayed(object)))
    {
        object->getBounds(mode, box, transform);
        return box;
    }
    for (int i = 0; i < 3; ++i)
        box[i] = transform[i] = 0.0f;
    return box;
}

// Two switches must agree: the host's flags word and the object's own setting. With flags 3, bit 0
// is set (3 & 1 = 1) and the object decides; with flags 2 it is clear (2 & 1 = 0) and the answer
// is false for every object.
bool pmaGameInterface::isObjectDebugDisplayed(gcoGameObject* object)
{
    const uint32_t* flags = getFlags();
    return object && flags && (*flags & kDebugDisplayFlag) && object->isDebugDisplayEnabled();
}

bool pmaGameInterface::hasObjectDebugVolume(gcoGameObject* object) { return object && object->hasDebugVolume(); }

bool pmaGameInterface::loadLibraryFile(const char* fileName)
{
    gcoLibraryManager* libraries = gcoLibraryManager::getInstance();
    if (!fileName || !libraries)
        return false;
    // A reload replaces records: what was remembered of them goes.
    pgmStanceMemo::forgetAll();
    return libraries->loadBinaryLibrary(CommonCore::zdFileName(fileName));
}

// Takes the name of a source file, not of the library built from it, and does nothing if no loaded
// library claims that source. The steps are strict: announce, forget, load, announce again.
void pmaGameInterface::reloadLibraryFile(const char* sourceFileName)
{
    gcoLibraryManager* libraries = gcoLibraryManager::getInstance();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!sourceFileName || !libraries || !host)
        return;
    bool found = false;
    // Kept in a local because both events carry a pointer taken from it in param0, so it has to
    // outlive the second post.
    const CommonCore::zdFileName library =
        libraries->findLibraryOfSource(CommonCore::zdFileName(sourceFileName), found);
    if (!found)
        return;
    // Before: pointers into the library must go. After: rebuild from it.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::LIBRARY;
    event.code = 0;
    event.param0 = reinterpret_cast<intptr_t>(static_cast<const char*>(library));
    host->postEvent(&event);
    pgmStanceMemo::forgetAll();
    libraries->loadBinaryLibrary(library);
    // Only the code changes between the two posts: 0 before the load, 1 after it. The kind and the
    // library name stay, which lets a listener pair the two.
    event.code = 1;
    host->postEvent(&event);
}

// The input operations answer through the input manager only while this
// game interface holds a host (and the host answers valid).
int32_t pmaGameInterface::findInputContextId(const char* name)
{
    // With no host the manager is not even asked for, and the answer is -1. The name lookups
    // further down give null in the same case.
    gcoInputManager* input = m_host ? gcoInputManager::getInstance() : nullptr;
    return input ? input->findContextId(name) : -1;
}

const char* pmaGameInterface::getInputContextName(int32_t id)
{
    gcoInputManager* input = m_host ? gcoInputManager::getInstance() : nullptr;
    return input ? input->getContextName(id) : nullptr;
}

int32_t pmaGameInterface::findInputCommandId(const char* name)
{
    gcoInputManager* input = m_host ? gcoInputManager::getInstance() : nullptr;
    return input ? input->findCommandId(name) : -1;
}

const char* pmaGameInterface::getInputCommandName(int32_t id)
{
    gcoInputManager* input = m_host ? gcoInputManager::getInstance() : nullptr;
    return input ? input->getCommandName(id) : nullptr;
}

void pmaGameInterface::getManagerContainer(gcoManager** out)
{
    if (out)
        *out = gcoManagerContainer::getInstance();
}

// There are three outcomes: the singleton of a manager class, a manager found by name in the list,
// or null.
void pmaGameInterface::getManagerByName(gcoManager** out, const char* className)
{
    if (!out)
        return;
    *out = nullptr;
    if (!className)
        return;
    // A manager class answers through its singleton; a manager without a
    // singleton class is looked up by exact name in the manager list.
    gcoGameObjectDefinition* definition = gcoGameObjectDefinition::findSingletonByName(className);
    // The kind test guards the cast that follows, since a singleton class need not be a manager.
    // One that is not falls through to the list search. One that is returns here even if its
    // instance is null, so the list is not searched in that case.
    if (definition && definition->isKindOf(&gcoManager::s_classDefinition))
    {
        *out = static_cast<gcoManager*>(definition->callGetInstance());
        return;
    }
    *out = gcoManager::findByClassName(className);
}

const char* pmaGameInterface::getObjectNameB(gcoGameObject* object) { return getObjectName(object); }

// Null covers both a missing element and an element without metadata.
const char* pmaGameInterface::getElementTag(CommonCore::zdLibBaseElement* element)
{
    const CommonCore::zdLibElementMetadata* metadata = element ? element->getMetadata() : nullptr;
    return metadata ? metadata->getTag() : nullptr;
}

// The item goes to the player character at index 0 of the current world. Each step may come up
// empty (no game state, no character, no PlayerEquipment component), and then nothing is given and
// nothing is reported.
void pmaGameInterface::giveToPlayerEquipment(uint32_t item)
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(gcoWorldHelpers::getCurrentWorld());
    pgmGAcCharacter* first = state ? state->getPlayerCharacter(0) : nullptr;
    if (!first)
        return;
    if (pgmGCoPlayerEquipment* equipment =
            pgmGCoPlayerEquipment::castFrom(first->findComponentByName("PlayerEquipment")))
        equipment->equipBestItems(item);
}

bool pmaGameInterface::isGameSessionActive()
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    return sessions && sessions->isSessionActive();
}

// The true here, like that of loadSaveSlot and requestSave, is fixed: it comes back without a
// session manager too. isGameSessionActive is the call that asks the manager for the real state.
bool pmaGameInterface::beginGameSession()
{
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->beginGameSession();
    return true;
}

// The 0 is fixed as well and carries no result, and so is the one from loadLevel.
uint32_t pmaGameInterface::endGameSession()
{
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->endGameSession();
    return 0;
}

// Here the result does come from the session manager, and false also covers there being no
// manager.
bool pmaGameInterface::releaseWorldSession()
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    return sessions && sessions->releaseWorldSession();
}

uint32_t pmaGameInterface::loadLevel(const char* levelFileName)
{
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->loadLevelOrStartGame(levelFileName);
    return 0;
}

bool pmaGameInterface::loadSaveSlot(uint32_t slot)
{
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->loadSaveSlot(static_cast<int32_t>(slot));
    return true;
}

// Names no slot of its own: the -1 passed on takes the place of a slot index, and loadSaveSlot is
// the call where the host picks one.
bool pmaGameInterface::requestSave()
{
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->saveToSlot(-1);
    return true;
}

void pmaGameInterface::getCharacterOfObject(Zendel::zdiHandle* out, Zendel::zdiHandle engineObject)
{
    // The host hands a world's root and gets the start node of the actor
    // the party starts at: its engine component 18 (0 without one).
    pmaGetDefaultStartComponent(out, engineObject);
}

// The engine object only tells which world is meant and is not moved itself. The party is what
// gets placed, at the given position in that world.
void pmaGameInterface::placeActor(Zendel::zdiHandle engineObject, const CommonCore::zdVec3* position)
{
    pmaGameStateManager* manager = pmaGameStateManager::getInstance();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = scene && engineObject ? scene->getObjectLink(engineObject) : nullptr;
    if (manager && object && position)
        manager->placePartyAt(object->getWorld(), *position);
}

void pmaGameInterface::sendGuiControlEvent(uint32_t control, gcoGameObject* state, uint32_t kind, uint32_t code)
{
    // A screen takes control events only while it is open in its main
    // phase: one opening or closing would act on controls going away.
    guiState* screen = gcoInstanceAs<guiState>(state);
    if (!screen || !screen->isMain())
        return;
    // The event lives on the stack and is gone once onControlEvent returns, so a screen must copy
    // what it wants to keep.
    Zendel::zdiGuiControlEvent event;
    event.kind = static_cast<int32_t>(kind);
    event.code = static_cast<int32_t>(code);
    screen->onControlEvent(static_cast<Zendel::zdiGuiHandle>(control), &event, 0);
}

bool pmaGameInterface::getCinematicSlot(int32_t type, const char** characterName, const char** dialogName,
                                        const char** cutsceneName)
{
    // The results are cleared before the manager is asked, so a false answer without a manager
    // leaves nulls and not names from an earlier call. Each of the three may be null if the caller
    // does not want it.
    for (const char** out : {characterName, dialogName, cutsceneName})
        if (out)
            *out = nullptr;
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    return cinematics && cinematics->getCinematicInfo(type, characterName, dialogName, cutsceneName);
}

// Editing a cutscene holds the game in its cinematic type and keeps the
// game's own cutscenes and dialogues from starting meanwhile.
void pmaGameInterface::enterCutsceneEditing(Zendel::zdiWorld* world)
{
    pmaGameStateManager* gameState = pmaGameStateManager::getInstance();
    // The request is made only when the world is not in type 4 already, so entering twice does not
    // ask for a change twice. Disabling the cinematics below does not depend on this test.
    if (gameState && pmaGameStateManager::getGameType(world) != 4)
        gameState->requestGameType(4, 0);
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->setCinematicsDisabled(true);
}

// Undoes enterCutsceneEditing, and also lets go of the player the curve editor holds for this
// world.
void pmaGameInterface::leaveCutsceneEditing(Zendel::zdiWorld* world)
{
    pmaGameStateManager* gameState = pmaGameStateManager::getInstance();
    // Type 1 is requested only if the world is still in type 4. If something else changed the type
    // during editing, that change is left alone. The type from before editing is not remembered,
    // so the return is to 1 in any case.
    if (gameState && pmaGameStateManager::getGameType(world) == 4)
        gameState->requestGameType(1, 0);
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->setCinematicsDisabled(false);
    if (pciCutCurveEditorManager* curves = pciCutCurveEditorManager::getInstance())
        curves->unbindPlayer(world);
}

// What the editor shows for an animated object: the kind of the object its
// handle is bound to in the player's world.
int32_t pmaGameInterface::getCutsceneHandleKind(gcoGameObject* player, gcoGameObject* object)
{
    const gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    const gciAnimatedObj* animated = gcoInstanceAs<gciAnimatedObj>(object);
    // The kinds returned are 1 cut master, 2 cut camera, 3 character, 4 spawn character, 5
    // particle system and 6 light. 0 means there is nothing to show: wrong classes, an unbound
    // handle, or a bound object of no listed kind.
    if (!cutscenePlayer || !animated)
        return 0;
    // The animated object holds only an index. The player resolves it, so the same animated object
    // can give different kinds with different players.
    const int32_t index = animated->ResCutObjID;
    const gciBoundObject bound = cutscenePlayer->getBoundObject(index);
    if (!bound)
        return 0;
    switch (cutscenePlayer->getHandleType(index))
    {
    case gciHandleInfo::ENGINE_OBJECT:
    {
        // A game object behind the handle settles the answer. If it is no character the result is
        // 0, and the node types below are not tried; those are only for engine objects without a
        // game object.
        if (gcoGameObject* actor = cutscenePlayer->getGameObjectOfHandle(index))
        {
            // A spawn character is a character too: the narrower kind first.
            if (gcoInstanceAs<pgmGAcSpawnCharacter>(actor))
                return 4;
            return gcoInstanceAs<pgmGAcCharacter>(actor) ? 3 : 0;
        }
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        const auto engine = static_cast<Zendel::zdiHandle>(bound);
        // The scene service is tested again for each node type, so without one the result is 0 and
        // no light or particle system is recognised.
        if (scene && scene->isNodeOfType(engine, "LIGHTNODE"))
            return 6;
        if (scene && scene->isNodeOfType(engine, "PARTICLESYSTEM"))
            return 5;
        return 0;
    }
    case gciHandleInfo::GAME_ACTOR:
    {
        gcoGameObject* actor = cutscenePlayer->getGameObjectOfHandle(index);
        if (gcoInstanceAs<gciGacCutMaster>(actor))
            return 1;
        // The cut master was ruled out just above, so what remains is a camera or an actor without
        // a kind of its own. A handle bound to a cut camera ends here with 2.
        return gcoInstanceAs<gciGAcCutCamera>(actor) ? 2 : 0;
    }
    default:
        return 0;
    }
}

// The curve editor's entries: the editor shows or hides the handles of a
// position track, asks for them again, and names the player it edits.
void pmaGameInterface::curveEditorShowTrack(gcoGameObject* player, gcoGameObject* track, bool show)
{
    gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    gciTrack* edited = gcoInstanceAs<gciTrack>(track);
    pciCutCurveEditorManager* curves = pciCutCurveEditorManager::getInstance();
    // All three are needed, and the world is taken from the player, so the host never passes one
    // that could disagree with it.
    if (curves && cutscenePlayer && edited)
        curves->curveEditorShowTrack(cutscenePlayer->getWorld(), cutscenePlayer, edited, show);
}

void pmaGameInterface::curveEditorRefreshTrack(gcoGameObject* player, gcoGameObject* track)
{
    gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    gciTrack* edited = gcoInstanceAs<gciTrack>(track);
    pciCutCurveEditorManager* curves = pciCutCurveEditorManager::getInstance();
    if (curves && cutscenePlayer && edited)
        curves->curveEditorRefreshTrack(cutscenePlayer->getWorld(), cutscenePlayer, edited);
}

void pmaGameInterface::curveEditorSetPlayer(gcoGameObject* player)
{
    gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    pciCutCurveEditorManager* curves = pciCutCurveEditorManager::getInstance();
    if (curves && cutscenePlayer)
        curves->curveEditorSetPlayer(cutscenePlayer->getWorld(), cutscenePlayer);
}

void pmaGameInterface::stopWorldCinematics(Zendel::zdiWorld* world)
{
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded(); cinematics && world)
        cinematics->stopWorldCinematics(world);
}

// Goes from the engine handle to its engine object, then to the game object behind it, and tests
// that one for being a dialogue player. A break anywhere in this chain gives null.
void pmaGameInterface::getDialogPlayer(gcoGameObject** out, Zendel::zdiHandle engineObject)
{
    if (!out)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = scene && engineObject ? scene->getObjectLink(engineObject) : nullptr;
    *out = object ? pciGacDialogPlayer::fromObject(object->getGameObject()) : nullptr;
}

// The preview only reports whether the request was well formed: a dialogue
// the library lacks leaves the player finished, which the state shows.
bool pmaGameInterface::startDialog(gcoGameObject* player, const char* characterName, const char* dialogName)
{
    // The dialogue calls below start with this same test, so the host may pass any object to them;
    // one that is no dialogue player is turned away here.
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    if (!dialog || !characterName || !dialogName)
        return false;
    pciDialogLaunchParams params;
    // The two names come from the host. The remaining settings are fixed, so each preview starts
    // under the same conditions.
    params.characterName = characterName;
    params.dialogName = dialogName;
    params.isLeftOnFight = false;
    params.maxDistance = -1.0f;
    params.allowChangeOrientation = false;
    dialog->startDialog(params);
    return true;
}

bool pmaGameInterface::skipDialogSentence(gcoGameObject* player)
{
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    return dialog && dialog->skipSentence();
}

bool pmaGameInterface::stepBackDialog(gcoGameObject* player)
{
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    return dialog && dialog->stepBack();
}

// The count is passed on by reference, so it must exist for anything to happen. The names array is
// handed over without a test.
void pmaGameInterface::listDialogCharacters(uint32_t* count, const char** names)
{
    if (count)
        pliDialogLibrary::listCharacterNames(*count, names);
}

// The character name is passed on as it came, null included, so only a missing count is stopped
// here.
void pmaGameInterface::listCharacterDialogs(const char* characterName, uint32_t* count, const char** names)
{
    if (count)
        pliDialogLibrary::listDialogNames(characterName, *count, names);
}

// The host shows a dialogue's top-level nodes by their line keys (a link by
// the path it leads to), so it can pick where the preview starts.
void pmaGameInterface::listDialogTopNodes(const char* characterName, const char* dialogName, uint32_t* count,
                                          const char** texts)
{
    // Empty names are refused like null ones. After any early return the count still holds what
    // the caller put there, so it should be set to 0 before the call.
    if (!count || !characterName || !*characterName || !dialogName || !*dialogName)
        return;
    const pliDialog* dialog = pliDialogLibrary::findDialog(characterName, dialogName);
    if (!dialog)
        return;
    *count = dialog->getChildCount();
    // Makes a two-step use possible: call once without an array to learn the count, then again
    // with one of that size. For a dialogue with three top-level nodes the first call gives 3 and
    // the second fills texts[0] to texts[2].
    if (!texts)
        return;
    // The incoming count is overwritten and not taken as a limit, so the array must have room for
    // every child.
    for (uint32_t i = 0; i < *count; ++i)
    {
        const pliDialogNode* node = dialog->getChild(i);
        const char* text = nullptr;
        if (const pliDialogNodeText* line = pliDialogNodeText::fromNode(node))
            text = line->text.get();
        else if (const pliDialogNodeLink* link = pliDialogNodeLink::fromNode(node))
            text = link->link.get();
        // A node that is neither text nor link gets null and is not left out. This keeps each
        // position in the array equal to the node's child index.
        texts[i] = text;
    }
}

void pmaGameInterface::dialogJumpToTopNode(gcoGameObject* player, int32_t index)
{
    if (pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player))
        dialog->getNodeWalker().jumpToTopNode(dialog, index);
}

// The texts are 16-bit strings while the keys are plain ones, and a key is what dialogJumpToLine
// takes to go to a line. If the object is no dialogue player the count is left untouched.
void pmaGameInterface::getDialogLines(gcoGameObject* player, int32_t* count, const char** keys, const char16_t** texts)
{
    if (pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player); dialog && count)
        dialog->getNodeWalker().listNextLines(dialog, count, keys, texts);
}

void pmaGameInterface::dialogJumpToLine(gcoGameObject* player, const char* textKey)
{
    if (pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player); dialog && textKey)
        dialog->getNodeWalker().jumpToLine(dialog, textKey);
}

// The out value is written only for a dialogue player, unlike in the other lookups here, which
// write null on failure. The caller should clear it first.
void pmaGameInterface::getDialogCutscenePlayer(gcoGameObject** out, gcoGameObject* player)
{
    if (pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player); dialog && out)
        *out = dialog->getCutscenePlayer();
}

// Something that is no dialogue player has nothing left to play.
bool pmaGameInterface::isDialogFinished(gcoGameObject* player)
{
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    return !dialog || dialog->isFinished();
}

// The host's numbers are 0 for starting or playing, 1 for paused, 3 for finished and 2 for the
// rest.
int32_t pmaGameInterface::getDialogState(gcoGameObject* player)
{
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    // An object that is no dialogue player is treated as an idle one and so gives 2.
    // isDialogFinished answers true for that same object, so the two calls differ on it and should
    // not be swapped for each other.
    switch (dialog ? dialog->getState() : pciGacDialogPlayer::kIdle)
    {
    case pciGacDialogPlayer::kStarting:
    case pciGacDialogPlayer::kPlaying:
        return 0;
    case pciGacDialogPlayer::kPaused:
        return 1;
    case pciGacDialogPlayer::kFinished:
        return 3;
    default:
        return 2;
    }
}

// Modes 0 and 1 use the same numbers getDialogState reports for playing and paused. 2 does not
// match: here it ends the dialogue, there it stands for the idle case. Other values change
// nothing.
void pmaGameInterface::setDialogMode(gcoGameObject* player, int32_t mode)
{
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    if (!dialog)
        return;
    if (mode == 0)
        dialog->resume();
    else if (mode == 1)
        dialog->pause();
    else if (mode == 2)
        dialog->endDialog();
}

// True only for a dialogue player whose choices are on show, so false also covers an object of
// another class.
bool pmaGameInterface::isDialogWaitingForChoice(gcoGameObject* player)
{
    pciGacDialogPlayer* dialog = pciGacDialogPlayer::fromObject(player);
    return dialog && dialog->areChoicesShown();
}

void pmaGameInterface::rebuildDoorMoveLimiterPaths(Zendel::zdiWorld* world)
{
    if (world)
        pgmGenerateDoorPathNodes(world);
}

// The unsigned flags are cast to a signed number for the host and cast back in
// setActionManagerFlags, which keeps the bits. A 0 means either no flags set or no action manager.
int32_t pmaGameInterface::getActionManagerFlags()
{
    const pgmActionManager* actions = pgmActionManager::getInstance();
    return actions ? static_cast<int32_t>(actions->getUpdateFlags()) : 0;
}

// Replaces the whole set of flags. To change a single bit, read them first: with flags 5, adding
// bit 1 means passing 7, as passing 2 would drop bits 0 and 2.
void pmaGameInterface::setActionManagerFlags(int32_t flags)
{
    if (pgmActionManager* actions = pgmActionManager::getInstance())
        actions->setUpdateFlags(static_cast<uint32_t>(flags));
}

const char* pmaGameInterface::getBuildNumberText() { return kBuildNumberText; }

// Naming the class in the destructor call runs exactly this class's destructor, without a virtual
// call to a derived one.
void pmaGameInterface::destroy(uint32_t flags)
{
    // The embedded property interface ends first, with this object's part.
    this->pmaGameInterface::~pmaGameInterface();
    // From here on only the address is of use, as the members have ended. Any work that needs one
    // of them has to go before the destructor call, and the flags are left for freeDestroyed to
    // act on.
    freeDestroyed(this, flags);
}

} // namespace ZendelGame
