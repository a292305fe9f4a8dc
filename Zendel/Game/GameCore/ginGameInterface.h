#pragma once
// ginGameInterface: the game interface as the host engine sees it. ginInit
// hands the host one object of this interface; between ginInit and ginClose
// the host drives the game through its operations: the frame (update), the
// session requests (processSessionRequests), and the queries and commands of
// the host's editor (objects, properties, cutscenes, dialogues).
//
// The operations are declared in their fixed order. Every one is abstract
// except the flags pair and destroy, the last one, which stands for the
// deleting destructor: it runs the destructor chain and, with bit 0 of its
// flags, gives the storage back to the host. The host never deletes the
// object itself; ginClose does.
//
// The header is light on purpose: a host includes it to call the operations
// through the object it was given and links nothing of the module.

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiSceneTypes.h"

namespace CommonCore
{
template <typename T> class zdVector;
class zdMatrix44;
class zdResourceHandler;
class zdStreamingItem;
struct zdLibBaseElement;
struct zdVec3;
} // namespace CommonCore

namespace Zendel
{
class zdiArchive;
class zdiPropertyInterface;
class zdiPropertyIterator;
class zdiWorld;
struct zdiSCinTrackDefinition;
} // namespace Zendel

namespace ZendelGame
{
class gcoGameActor;
class gcoGameComponent;
class gcoGameObject;
class gcoManager;
struct gcoFrameData;
struct gcoGameEvent;

// One node of the list that listGameClasses answers: an array of nodes
// linked both ways; the value is the class's depth in the level-object class
// table; the last node holds 0.
struct ginGameClassNode
{
    ginGameClassNode* next;
    ginGameClassNode* previous;
    uintptr_t value;
};

// One row of the table of object types that the host's editor can place.
struct ginPlaceableType
{
    const char* className;
    const char* label;
    const char* defaultObjectName;
    uintptr_t flag;
};

class ginGameInterface
{
public:
    using StreamingItemArray = CommonCore::zdVector<CommonCore::zdStreamingItem*>;

    // Bit 0 of the flags word: debug display of objects is enabled.
    static constexpr uint32_t kFlagDebugDisplay = 1;
    // Bit 0 of destroy's argument: give the storage back to the host.
    static constexpr uint32_t kDestroyFree = 1;

    ginGameInterface() = default;
    ginGameInterface(const ginGameInterface&) = delete;
    ginGameInterface& operator=(const ginGameInterface&) = delete;

    // --- frame, start-up and game state
    virtual void update(const gcoFrameData* frame) = 0;
    virtual void processSessionRequests(uint32_t unused) = 0;
    virtual void updateMovementControllers(Zendel::zdiWorld* world, float value) = 0;
    virtual void updateEditorPreview(Zendel::zdiWorld* world, const gcoFrameData* frame) = 0;
    virtual void onGameStarted() = 0;
    virtual void loadGameLibraries() = 0;
    virtual void setGameState(uint32_t state) = 0;
    virtual void preloadResources(uint32_t context) = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual void setGameStateParam(uint32_t first, uint32_t second) = 0;
    // Writes or reads the run-time state of the world's objects (level state).
    virtual bool serializeWorldObjects(Zendel::zdiArchive* archive, Zendel::zdiHandle world) = 0;
    virtual void doNothing() = 0;
    virtual bool alwaysTrue(uint32_t first, uint32_t second) = 0;
    virtual bool alwaysFalse(uint32_t first, uint32_t second) = 0;

    // --- game objects for the editor
    virtual void setActorManagerBoolA(const char* propertyName, bool value) = 0;
    virtual bool getActorManagerBoolA(const char* propertyName) = 0;
    virtual void setActorManagerBoolB(const char* propertyName, bool value) = 0;
    virtual bool getActorManagerBoolB(const char* propertyName) = 0;
    virtual void getObjectOwner(gcoGameObject** out, gcoGameObject* object) = 0;
    virtual const char* getObjectName(gcoGameObject* object) = 0;
    virtual ginGameClassNode* listGameClasses() = 0;
    virtual void freeGameClassList(ginGameClassNode* list) = 0;
    virtual void createObjectByName(gcoGameObject** out, const char* className) = 0;
    virtual void resetGameplayObject(gcoGameObject* object) = 0;
    virtual void setObjectEnabled(gcoGameObject* object, bool enabled) = 0;
    virtual bool isGameActor(gcoGameObject* object) = 0;
    virtual bool isGameComponent(gcoGameObject* object) = 0;
    virtual bool isActorClass(const char* className) = 0;
    virtual bool isComponentClass(const char* className) = 0;
    virtual void createActorForEngineObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world,
                                            const char* engineClassName, const char* gameClassName, bool enable) = 0;
    virtual void createActorByName(gcoGameActor** out, const char* className, Zendel::zdiHandle engineObject) = 0;
    virtual void cloneActor(gcoGameActor** out, gcoGameActor* source, Zendel::zdiHandle engineObject) = 0;
    virtual bool getObjectFlagA(gcoGameObject* object) = 0;
    virtual bool getObjectFlagB(gcoGameObject* object) = 0;
    virtual bool serializeObject(gcoGameObject* object, Zendel::zdiArchive* archive) = 0;
    virtual bool destroyObject(gcoGameObject* object) = 0;
    virtual void releaseObject(gcoGameObject* object, bool destroying) = 0;
    virtual void initActorComponents(gcoGameActor* actor) = 0;
    virtual void activateActor(gcoGameActor* actor) = 0;
    virtual void reactivateActor(gcoGameActor* actor, int32_t argument) = 0;
    virtual void deactivateActor(gcoGameActor* actor) = 0;
    virtual void findActorComponent(gcoGameComponent** out, gcoGameActor* actor, const char* name) = 0;
    virtual void collectActorResources(gcoGameActor* actor, CommonCore::zdResourceHandler* handler) = 0;
    virtual bool applyActorResources(gcoGameActor* actor) = 0;
    virtual void registerActorStreamingResources(gcoGameActor* actor) = 0;
    virtual void collectActorStreamingItems(gcoGameActor* actor, StreamingItemArray* list,
                                            StreamingItemArray* items) = 0;
    virtual void getActorBoundsAndTransform(gcoGameActor* actor, CommonCore::zdVec3* minimum,
                                            CommonCore::zdVec3* maximum, CommonCore::zdMatrix44* transform) = 0;
    virtual const char* getActorLabel(gcoGameObject* object) = 0;
    virtual void getActorEngineId(Zendel::zdiEngineId* out, gcoGameObject* object) = 0;
    virtual const ginPlaceableType* getPlaceableTypes(uint32_t* count) = 0;

    // --- properties
    virtual Zendel::zdiPropertyIterator* createPropertyIterator(gcoGameObject* object) = 0;
    virtual Zendel::zdiPropertyIterator* createLibPropertyIterator(CommonCore::zdLibBaseElement* element) = 0;
    virtual void destroyIterator(Zendel::zdiPropertyIterator* iterator) = 0;
    virtual Zendel::zdiPropertyInterface* getPropertyInterface() = 0;

    // --- components
    virtual void createComponent(gcoGameComponent** out, gcoGameActor* actor, const char* className) = 0;
    virtual void cloneComponent(gcoGameComponent** out, gcoGameComponent* source, gcoGameActor* actor) = 0;
    virtual const char* getComponentName(gcoGameObject* object) = 0;
    virtual const char* getComponentOwnerName(gcoGameObject* object) = 0;
    virtual void getComponentPosition(Zendel::zdiEngineId* out, gcoGameObject* object) = 0;
    virtual void attachComponent(gcoGameComponent* component, Zendel::zdiHandle engineActor, uint32_t value) = 0;
    virtual void placeComponentAtNode(gcoGameComponent* component, Zendel::zdiSceneNode node) = 0;
    virtual bool serializeComponent(gcoGameComponent* component, Zendel::zdiArchive* archive) = 0;
    virtual void releaseComponent(gcoGameComponent* component, bool destroying) = 0;
    virtual void destroyComponent(gcoGameComponent* component) = 0;
    virtual void collectComponentResources(gcoGameComponent* component, CommonCore::zdResourceHandler* handler) = 0;
    virtual bool resetComponentState(gcoGameComponent* component) = 0;

    // --- debug drawing (transform: 16 floats, row-major)
    virtual bool drawObjectDebug(gcoGameObject* object, const float* transform) = 0;
    virtual bool drawObjectDebugB(gcoGameObject* object, const float* transform) = 0;
    virtual bool drawObjectDebugDetails(gcoGameObject* object, const float* transform) = 0;
    virtual bool drawObjectDebugVolume(gcoGameObject* object, const float* transform) = 0;
    virtual uint32_t selectValue(uint32_t unused, const uint32_t* value, bool select, uint32_t unused2) = 0;
    virtual uint32_t readValue(uint32_t unused, const uint32_t* value, uint32_t unused2, uint32_t unused3) = 0;
    virtual void setActorMovementPosition(gcoGameActor* actor, const CommonCore::zdVec3* position) = 0;
    virtual void setActorMovementVector(gcoGameActor* actor, const CommonCore::zdVec3* vector) = 0;
    virtual bool queryActionController(gcoGameActor* actor) = 0;
    virtual void sendManagerMessage(gcoManager* manager, const gcoGameEvent* event) = 0;
    // box and transform: three floats each.
    virtual float* getObjectBounds(gcoGameObject* object, float* box, float* transform, int32_t mode) = 0;
    virtual bool isObjectDebugDisplayed(gcoGameObject* object) = 0;
    virtual bool hasObjectDebugVolume(gcoGameObject* object) = 0;

    // --- display flags (bit 0: kFlagDebugDisplay); 0 after construction
    virtual void setFlags(const uint32_t* flags);
    virtual uint32_t* getFlags();

    // --- libraries, input and managers
    virtual bool loadLibraryFile(const char* fileName) = 0;
    virtual void reloadLibraryFile(const char* sourceFileName) = 0;
    virtual int32_t findInputContextId(const char* name) = 0;
    virtual const char* getInputContextName(int32_t id) = 0;
    virtual int32_t findInputCommandId(const char* name) = 0;
    virtual const char* getInputCommandName(int32_t id) = 0;
    virtual void getManagerContainer(gcoManager** out) = 0;
    virtual void getManagerByName(gcoManager** out, const char* className) = 0;
    virtual const char* getObjectNameB(gcoGameObject* object) = 0;
    virtual const char* getElementTag(CommonCore::zdLibBaseElement* element) = 0;
    virtual void giveToPlayerEquipment(uint32_t item) = 0;

    // --- game sessions
    virtual bool isGameSessionActive() = 0;
    virtual bool beginGameSession() = 0;
    virtual uint32_t endGameSession() = 0;
    virtual bool releaseWorldSession() = 0;
    virtual uint32_t loadLevel(const char* levelFileName) = 0;
    virtual bool loadSaveSlot(uint32_t slot) = 0;
    virtual bool requestSave() = 0;
    virtual void getCharacterOfObject(Zendel::zdiHandle* out, Zendel::zdiHandle engineObject) = 0;
    virtual void placeActor(Zendel::zdiHandle engineObject, const CommonCore::zdVec3* position) = 0;
    virtual void sendGuiControlEvent(uint32_t event, gcoGameObject* state, uint32_t first, uint32_t second) = 0;
    // What plays of a cinematic type 0-2: the dialogue's character and name,
    // the cutscene's name (each null when none).
    virtual bool getCinematicSlot(int32_t type, const char** characterName, const char** dialogName,
                                  const char** cutsceneName) = 0;

    // --- cutscene editing. "player" is a cutscene player, "cutscene" a
    // cutscene, "object" an animated object; tracks and keys are the
    // cutscene model's. Every operation first tests the class of each object
    // it is given and, when one is wrong, does nothing: out-values stay
    // unwritten and the answer is 0, false or null. Lists: with a null
    // array *count receives the number of entries; with an array at most
    // *count entries are written, never more than exist.
    virtual void enterCutsceneEditing(Zendel::zdiWorld* world) = 0;
    virtual void leaveCutsceneEditing(Zendel::zdiWorld* world) = 0;
    // Display modes of the viewed camera: 0 none, 1 overlay, 2 depth of field.
    virtual void setCutsceneCameraDisplayMode(gcoGameObject* player, int32_t mode) = 0;
    virtual int32_t getCutsceneCameraDisplayMode(gcoGameObject* player) = 0;
    // Binds the cutscene's handles again.
    virtual void refreshCutscenePlayer(gcoGameObject* player) = 0;
    // Handles marked to be destroyed leave the cutscene and the player.
    virtual void rebuildCutscenePlayer(gcoGameObject* player) = 0;
    // Skip placements made again from where the bound objects stand now.
    virtual void captureSkipPlacements(gcoGameObject* player) = 0;
    // The track definitions that apply to an engine object or a game object
    // (with `out` null, the count; else at most *count records).
    virtual void listEngineObjectTrackDefinitions(Zendel::zdiHandle engineObject, uint32_t* count,
                                                  Zendel::zdiSCinTrackDefinition* out) = 0;
    virtual void listGameObjectTrackDefinitions(gcoGameObject* object, uint32_t* count,
                                                Zendel::zdiSCinTrackDefinition* out) = 0;
    // The host's record of a cutscene resource (the value names it).
    virtual void bindCutsceneHostObject(gcoGameObject* cutscene, uintptr_t hostValue) = 0;
    virtual void getCutsceneHostHandle(uint32_t* out, gcoGameObject* cutscene) = 0;
    virtual void createCutscene(gcoGameObject** out, uintptr_t hostValue) = 0;
    virtual void getPlayerCutscene(gcoGameObject** out, gcoGameObject* player) = 0;
    virtual void bindCutsceneToEngineObject(gcoGameObject** out, Zendel::zdiHandle engineObject,
                                            gcoGameObject* cutscene) = 0;
    // The master and a camera with their default tracks, shown through the
    // cutscene's own cameras.
    virtual void completeCutsceneActors(gcoGameObject* player) = 0;
    // 3 while the editor previews, else 0 playing, 1 paused, 2 otherwise.
    virtual int32_t getCutscenePlayState(gcoGameObject* player) = 0;
    // 0 play looping, 1 pause, 2 end without loop, 3 preview, 4 leave the
    // preview, 5 stop.
    virtual void setCutscenePlayMode(gcoGameObject* player, int32_t mode) = 0;
    // Camera control modes: 0 free, 1 pilot, 2 the cutscene's, 3 through a
    // named camera. The name is written only while a camera is viewed.
    virtual void getCutsceneCameraInfo(gcoGameObject* player, int32_t* mode, const char** cameraName) = 0;
    virtual void setCutsceneCameraMode(gcoGameObject* player, int32_t mode, const char* cameraName) = 0;
    // The time range of the player's cutscene, in seconds.
    virtual float getCutsceneStartTime(gcoGameObject* player) = 0;
    virtual void setCutsceneStartTime(gcoGameObject* player, float time) = 0;
    virtual float getCutsceneEndTime(gcoGameObject* player) = 0;
    virtual void setCutsceneEndTime(gcoGameObject* player, float time) = 0;
    // The player's editing range and its current time, in seconds.
    virtual float getPlayerStartTime(gcoGameObject* player) = 0;
    virtual void setPlayerStartTime(gcoGameObject* player, float time) = 0;
    virtual float getPlayerEndTime(gcoGameObject* player) = 0;
    virtual void setPlayerEndTime(gcoGameObject* player, float time) = 0;
    virtual float getPlayerCurrentTime(gcoGameObject* player) = 0;
    virtual void setPlayerCurrentTime(gcoGameObject* player, float time) = 0;
    // Adds a camera with its tracks; null is written into out.
    virtual void addCutCamera(gcoGameObject** out, gcoGameObject* player) = 0;
    virtual void addAnimatedObject(gcoGameObject** out, gcoGameObject* player, Zendel::zdiHandle engineObject) = 0;
    virtual void addExistingAnimatedObject(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void removeAnimatedObject(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void listAnimatedObjects(gcoGameObject* player, int32_t* count, gcoGameObject** objects) = 0;
    virtual void getAnimatedObjectBinding(gcoGameObject* player, gcoGameObject* object, uintptr_t* boundObject,
                                          int32_t* handleType) = 0;
    virtual const char* getAnimatedObjectName(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void getCutsceneMaster(gcoGameObject** out, gcoGameObject* cutscene) = 0;
    virtual bool isNotCutMasterObject(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void listCutsceneCameraNames(gcoGameObject* player, int32_t* count, const char** names) = 0;
    // 3 character, 4 spawn character, 5 particle system, 6 light node, 1 cut
    // master, 2 cut camera, 0 anything else.
    virtual int32_t getCutsceneHandleKind(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void addTrackInterpolation(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object,
                                       const Zendel::zdiSCinTrackDefinition* definition) = 0;
    virtual void addExistingTrack(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void removeTrack(gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void curveEditorShowTrack(gcoGameObject* player, gcoGameObject* track, bool show) = 0;
    virtual void curveEditorRefreshTrack(gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void curveEditorSetPlayer(gcoGameObject* player) = 0;
    virtual void listAnimatedObjectTracks(gcoGameObject* object, int32_t* count, gcoGameObject** tracks) = 0;
    virtual void findAnimatedObjectTracks(gcoGameObject* player, gcoGameObject* object,
                                          const Zendel::zdiSCinTrackDefinition* definition, int32_t* count,
                                          gcoGameObject** tracks) = 0;
    // The track's animated object; for a track with a handle also what its
    // parent handle and its own handle are bound to and the parent's type.
    virtual void getTrackBinding(gcoGameObject* player, gcoGameObject* track, gcoGameObject** object,
                                 uintptr_t* parentObject, uintptr_t* boundObject, int32_t* parentType) = 0;
    virtual const char* getTrackName(gcoGameObject* player, gcoGameObject* track) = 0;
    // A key of the track's class (or of the named class on a general
    // track) at `time`, holding the engine's current value.
    virtual void addKey(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track, const char* keyClassName,
                        float time) = 0;
    virtual void addExistingKey(gcoGameObject** out, gcoGameObject* track, gcoGameObject* key) = 0;
    virtual void removeKey(gcoGameObject* key) = 0;
    // The source's values, at `time`.
    virtual bool copyKeyValues(gcoGameObject* key, gcoGameObject* source, float time) = 0;
    virtual bool canPlaceKey(gcoGameObject* player, gcoGameObject* track, float time) = 0;
    virtual const char* getKeyClassName(gcoGameObject* key) = 0;
    virtual void listTrackKeys(gcoGameObject* track, int32_t* count, gcoGameObject** keys) = 0;
    // The key's action kind, its time and the time its action ends.
    virtual void getKeyTiming(gcoGameObject* player, gcoGameObject* key, int32_t* kind, float* time, float* end) = 0;
    virtual void captureKeyValue(gcoGameObject* player, gcoGameObject* track, gcoGameObject* key) = 0;
    virtual bool isCutCameraObject(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void setAnimatedObjectName(gcoGameObject* player, gcoGameObject* object, const char* name) = 0;
    // Swaps with the entry `offset` places away (clamped to the list).
    virtual void moveAnimatedObjectInList(gcoGameObject* player, gcoGameObject* object, int32_t offset) = 0;
    virtual void moveTrackInList(gcoGameObject* player, gcoGameObject* track, int32_t offset) = 0;
    virtual void stopWorldCinematics(Zendel::zdiWorld* world) = 0;

    // --- dialogue players (the editor's dialogue preview). Object arguments
    // that are not dialogue players are refused: nothing happens and the
    // neutral answer comes back.
    virtual void getDialogPlayer(gcoGameObject** out, Zendel::zdiHandle engineObject) = 0;
    virtual bool startDialog(gcoGameObject* player, const char* characterName, const char* dialogName) = 0;
    virtual bool skipDialogSentence(gcoGameObject* player) = 0;
    virtual bool stepBackDialog(gcoGameObject* player) = 0;
    // Lists of the dialogue library: a null array asks for the count only;
    // with an array, every element is written (room for the count given).
    virtual void listDialogCharacters(uint32_t* count, const char** names) = 0;
    virtual void listCharacterDialogs(const char* characterName, uint32_t* count, const char** names) = 0;
    virtual void listDialogTopNodes(const char* characterName, const char* dialogName, uint32_t* count,
                                    const char** texts) = 0;
    virtual void dialogJumpToTopNode(gcoGameObject* player, int32_t index) = 0;
    virtual void getDialogLines(gcoGameObject* player, int32_t* count, const char** keys, const char16_t** texts) = 0;
    virtual void dialogJumpToLine(gcoGameObject* player, const char* textKey) = 0;
    virtual void getDialogCutscenePlayer(gcoGameObject** out, gcoGameObject* player) = 0;
    virtual bool isDialogFinished(gcoGameObject* player) = 0;
    // 0 starting or playing, 1 paused, 3 finished, 2 otherwise.
    virtual int32_t getDialogState(gcoGameObject* player) = 0;
    // 0 resume, 1 pause, 2 end the dialogue.
    virtual void setDialogMode(gcoGameObject* player, int32_t mode) = 0;
    virtual bool isDialogWaitingForChoice(gcoGameObject* player) = 0;

    // --- what follows the editors' operations
    // Every door of the world tied to a move limiter has the limiter make
    // its path node.
    virtual void rebuildDoorMoveLimiterPaths(Zendel::zdiWorld* world) = 0;
    // Bit 0: the action manager's sliced full update; bit 1: its second option.
    virtual int32_t getActionManagerFlags() = 0;
    virtual void setActionManagerFlags(int32_t flags) = 0;
    virtual const char* getBuildNumberText() = 0;

    // The deleting destructor: runs the destructor chain; with kDestroyFree
    // set, gives the storage back to the host ("No File specified", line 0),
    // only while the host answers valid.
    virtual void destroy(uint32_t flags);

protected:
    // Not virtual: destroy is the way to end an object of this interface.
    ~ginGameInterface() = default;
    // The storage part of destroy, once the destructor chain has run: with
    // kDestroyFree, gives the block back to the host while it answers valid.
    static void freeDestroyed(void* block, uint32_t flags);

    uint32_t m_flags = 0;
};
} // namespace ZendelGame
