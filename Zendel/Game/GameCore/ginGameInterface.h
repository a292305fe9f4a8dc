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

    // --- cutscene editing (cutscene players, cutscenes, animated objects,
    // tracks and keys are game objects of the cinematics)
    virtual void enterCutsceneEditing(Zendel::zdiWorld* world) = 0;
    virtual void leaveCutsceneEditing(Zendel::zdiWorld* world) = 0;
    virtual void updateCutscenePlayerTime(gcoGameObject* player, uint32_t value) = 0;
    virtual uint32_t getCutscenePlayerValue(gcoGameObject* player) = 0;
    virtual void refreshCutscenePlayer(gcoGameObject* player) = 0;
    virtual void rebuildCutscenePlayer(gcoGameObject* player) = 0;
    virtual void resetCutscenePlayer(gcoGameObject* player) = 0;
    // The track definitions that apply to an engine object or a game object
    // (with `out` null, the count; else at most *count records).
    virtual void listEngineObjectTrackDefinitions(Zendel::zdiHandle engineObject, uint32_t* count,
                                                  Zendel::zdiSCinTrackDefinition* out) = 0;
    virtual void listGameObjectTrackDefinitions(gcoGameObject* object, uint32_t* count,
                                                Zendel::zdiSCinTrackDefinition* out) = 0;
    virtual void setCutsceneName(gcoGameObject* cutscene, const char* name) = 0;
    virtual void getCutsceneValue(gcoGameObject** out, gcoGameObject* cutscene) = 0;
    virtual void createCutscene(gcoGameObject** out, uint32_t value) = 0;
    virtual void getPlayerCutscene(gcoGameObject** out, gcoGameObject* player) = 0;
    virtual void bindCutsceneToEngineObject(gcoGameObject** out, Zendel::zdiHandle engineObject,
                                            gcoGameObject* cutscene) = 0;
    virtual void stopCutscenePlayer(gcoGameObject* player) = 0;
    virtual int32_t getCutscenePlayState(gcoGameObject* player) = 0;
    virtual void setCutscenePlayMode(gcoGameObject* player, int32_t mode) = 0;
    virtual void getCutsceneTimes(gcoGameObject* player, float* first, float* second) = 0;
    virtual void setCutscenePlayerMode(gcoGameObject* player, int32_t mode, uintptr_t data) = 0;
    virtual float getCutsceneStartTime(gcoGameObject* player) = 0;
    virtual void setCutsceneStartTime(gcoGameObject* player, float time) = 0;
    virtual float getCutsceneEndTime(gcoGameObject* player) = 0;
    virtual void setCutsceneEndTime(gcoGameObject* player, float time) = 0;
    virtual float getPlayerFloatA(gcoGameObject* player) = 0;
    virtual void setPlayerFloatA(gcoGameObject* player, float value) = 0;
    virtual float getPlayerFloatB(gcoGameObject* player) = 0;
    virtual void setPlayerFloatB(gcoGameObject* player, float value) = 0;
    virtual float getPlayerFloatC(gcoGameObject* player) = 0;
    virtual void setPlayerFloatC(gcoGameObject* player, float value) = 0;
    virtual void refreshPlayerOutput(gcoGameObject** out, gcoGameObject* player) = 0;
    virtual void addAnimatedObject(gcoGameObject** out, gcoGameObject* player, Zendel::zdiHandle engineObject,
                                   const char* name, uint32_t kind) = 0;
    virtual void duplicateAnimatedObject(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void removeAnimatedObject(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void getCutsceneRange(gcoGameObject* player, float* start, float* end) = 0;
    virtual void getAnimatedObjectBinding(gcoGameObject* player, gcoGameObject* object, uintptr_t* first,
                                          uintptr_t* second) = 0;
    virtual void animatedObjectPlayerHook(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void getCutsceneMaster(gcoGameObject** out, gcoGameObject* cutscene) = 0;
    virtual bool isAnimatedObjectInCutscene(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void getPlayerNames(gcoGameObject* player, uint32_t* count, const char** names) = 0;
    virtual int32_t getCutsceneHandleKind(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void addTrackInterpolation(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object,
                                       uint32_t kind) = 0;
    virtual void addTrackCopy(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void removeTrack(gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void curveEditorAddTrack(gcoGameObject* player, gcoGameObject* track, uint32_t value) = 0;
    virtual void curveEditorRemoveTrack(gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void curveEditorSetPlayer(gcoGameObject* player) = 0;
    virtual void getAnimatedObjectRange(gcoGameObject* object, float* start, float* end) = 0;
    virtual void moveAnimatedObjectTracks(gcoGameObject* player, gcoGameObject* object, uint32_t value, float* outValue,
                                          gcoGameObject** outInterpolation) = 0;
    virtual void trackOperation(gcoGameObject* player, gcoGameObject* track, uint32_t first, uint32_t second,
                                uint32_t third, uint32_t fourth) = 0;
    virtual void trackPlayerHook(gcoGameObject* player, gcoGameObject* track) = 0;
    virtual void addKey(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track, const char* name,
                        float time) = 0;
    virtual void copyKey(gcoGameObject** out, gcoGameObject* track, gcoGameObject* key) = 0;
    virtual void removeKey(gcoGameObject* key) = 0;
    virtual bool moveKey(gcoGameObject* key, gcoGameObject* otherKey, float time) = 0;
    virtual bool canPlaceKey(gcoGameObject* player, gcoGameObject* track, float time) = 0;
    virtual const char* getKeyName(gcoGameObject* key) = 0;
    virtual void getTrackRange(gcoGameObject* track, float* start, float* end) = 0;
    virtual void getKeyTiming(gcoGameObject* player, gcoGameObject* key, int32_t* kind, float* time, float* end) = 0;
    virtual void registerKey(gcoGameObject* player, gcoGameObject* track, gcoGameObject* key) = 0;
    virtual bool animatedObjectCheck(gcoGameObject* player, gcoGameObject* object) = 0;
    virtual void setAnimatedObjectName(gcoGameObject* player, gcoGameObject* object, const char* name) = 0;
    virtual void setAnimatedObjectFlag(gcoGameObject* player, gcoGameObject* object, uint32_t value) = 0;
    virtual void setTrackFlag(gcoGameObject* player, gcoGameObject* track, uint32_t value) = 0;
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
    virtual void copyCharacterState(gcoGameObject* object) = 0;
    virtual uint32_t getGlobalCount() = 0;
    virtual bool hasGlobalEntry(uint32_t entry) = 0;
    virtual const void* getConstantTable() = 0;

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
