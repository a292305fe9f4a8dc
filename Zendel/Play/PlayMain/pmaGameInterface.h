/*
 * Declares the object through which a host drives the game: frame updates, the life cycle of
 * actors and components, property access for the editor, debug drawing, data libraries, sessions,
 * cutscenes and dialogs. The operations are overrides of gcoGameInterface, so a caller can work
 * through the base type without knowing this class. The class itself adds two fields, the host
 * pointer and the property interface, and the operations work on objects, worlds and managers
 * passed in or looked up. Several operations belong in pairs, such as listing and freeing,
 * creating and destroying, or entering and leaving. The host pointer has to be set before anything
 * that reads it through getHost.
 */
#pragma once
// pmaGameInterface: the game's level of the game interface, the object that
// ginInit hands to the host. It keeps the host interface it was given and
// embeds the property interface that the host's editor reads and writes
// object properties through. Most operations forward to a manager (taken
// through its guarded getter, so that with an invalid host they do nothing)
// or to the object they are given.
//
// Lifetime: made by ginInit in a host block, ended by ginClose
// (destroy(0), then the block goes back to the host that made it).

#include "Game/GameCore/gcoGameInterface.h"
#include "Game/GameCore/gcoPropertyInterface.h"

namespace Zendel
{
// A forward declaration is enough here because the class stores and passes the host as a pointer.
// Code that calls into the host must include the full interface header.
class zdiZendelInterface;
}

namespace ZendelGame
{
// The override marks tie each operation to a virtual function of gcoGameInterface with exactly the
// same signature. Changing a parameter, a return type or constness here alone stops the build, so
// a change has to start in the base. The call slots follow the base's declaration order, not the
// order of the lines below.
class pmaGameInterface : public gcoGameInterface
{
public:
    // Flags 0, no host yet, the property interface ready.
    pmaGameInterface() = default;

    // The host interface handed to ginInit; null until ginInit stores it. Not owned.
    Zendel::zdiZendelInterface* getHost() const { return m_host; }
    // Overwrites the pointer and does nothing else: the previous host is not released and the
    // property interface is not told. Passing null puts getHost back to its initial answer.
    void setHost(Zendel::zdiZendelInterface* host) { m_host = host; }

    // The placeable object types of the editor, in their fixed order.
    static constexpr uint32_t kPlaceableTypeCount = 18;

    // --- the game interface's operations, in their fixed order
    void update(const gcoFrameData* frame) override;
    // The parameter carries no information but has to stay, since the override must match the base
    // signature.
    void processSessionRequests(uint32_t unused) override;
    // pmaGameManager has a method with the same name and parameters; it ignores a null world and
    // hands the value to the movement manager.
    void updateMovementControllers(Zendel::zdiWorld* world, float value) override;
    // pmaGameManager has a method of the same name and parameters, which still updates the GUI
    // when the world is null.
    void updateEditorPreview(Zendel::zdiWorld* world, const gcoFrameData* frame) override;
    void onGameStarted() override;
    void loadGameLibraries() override;
    void setGameState(uint32_t state) override;
    void preloadResources(uint32_t context) override;
    void pauseGame() override;
    void resumeGame() override;
    void setGameStateParam(uint32_t first, uint32_t second) override;
    void doNothing() override;
    // The two parameters of this and the next operation are part of the base signature; the names
    // promise an answer that does not depend on them.
    bool alwaysTrue(uint32_t first, uint32_t second) override;
    bool alwaysFalse(uint32_t first, uint32_t second) override;
    void setActorManagerBoolA(const char* propertyName, bool value) override;
    bool getActorManagerBoolA(const char* propertyName) override;
    void setActorManagerBoolB(const char* propertyName, bool value) override;
    bool getActorManagerBoolB(const char* propertyName) override;
    // Objects and handles come back through the first parameter here and in the create, clone and
    // find operations below, so the caller supplies the storage for the result.
    void getObjectOwner(gcoGameObject** out, gcoGameObject* object) override;
    const char* getObjectName(gcoGameObject* object) override;
    ginGameClassNode* listGameClasses() override;
    // Counterpart of listGameClasses: it takes the head node of the list, so a caller has to keep
    // that first pointer while walking the nodes.
    void freeGameClassList(ginGameClassNode* list) override;
    void createObjectByName(gcoGameObject** out, const char* className) override;
    void resetGameplayObject(gcoGameObject* object) override;
    void setObjectEnabled(gcoGameObject* object, bool enabled) override;
    bool isGameActor(gcoGameObject* object) override;
    bool isGameComponent(gcoGameObject* object) override;
    bool isActorClass(const char* className) override;
    bool isComponentClass(const char* className) override;
    // Both class names are plain strings in neighbouring parameters, the engine's first and the
    // game's second. Swapping them compiles without a complaint.
    void createActorForEngineObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world, const char* engineClassName,
                                    const char* gameClassName, bool enable) override;
    void createActorByName(gcoGameActor** out, const char* className, Zendel::zdiHandle engineObject) override;
    void cloneActor(gcoGameActor** out, gcoGameActor* source, Zendel::zdiHandle engineObject) override;
    bool getObjectFlagA(gcoGameObject* object) override;
    bool getObjectFlagB(gcoGameObject* object) override;
    bool serializeObject(gcoGameObject* object, Zendel::zdiArchive* archive) override;
    bool destroyObject(gcoGameObject* object) override;
    void releaseObject(gcoGameObject* object, bool destroying) override;
    void initActorComponents(gcoGameActor* actor) override;
    void activateActor(gcoGameActor* actor) override;
    void reactivateActor(gcoGameActor* actor, int32_t argument) override;
    void deactivateActor(gcoGameActor* actor) override;
    void findActorComponent(gcoGameComponent** out, gcoGameActor* actor, const char* name) override;
    void collectActorResources(gcoGameActor* actor, CommonCore::zdResourceHandler* handler) override;
    bool applyActorResources(gcoGameActor* actor) override;
    void registerActorStreamingResources(gcoGameActor* actor) override;
    // The two arrays have the same type, so the compiler cannot catch them being passed in the
    // wrong order.
    void collectActorStreamingItems(gcoGameActor* actor, StreamingItemArray* list, StreamingItemArray* items) override;
    void getActorBoundsAndTransform(gcoGameActor* actor, CommonCore::zdVec3* minimum, CommonCore::zdVec3* maximum,
                                    CommonCore::zdMatrix44* transform) override;
    const char* getActorLabel(gcoGameObject* object) override;
    void getActorEngineId(Zendel::zdiEngineId* out, gcoGameObject* object) override;
    // The array length travels separately through count, so a caller walks indices 0 to *count - 1
    // instead of looking for an end marker.
    const ginPlaceableType* getPlaceableTypes(uint32_t* count) override;
    Zendel::zdiPropertyIterator* createPropertyIterator(gcoGameObject* object) override;
    Zendel::zdiPropertyIterator* createLibPropertyIterator(CommonCore::zdLibBaseElement* element) override;
    // Takes iterators from both creators above, since they return the same type. A caller hands
    // them back here instead of deleting them itself.
    void destroyIterator(Zendel::zdiPropertyIterator* iterator) override;
    Zendel::zdiPropertyInterface* getPropertyInterface() override;
    void createComponent(gcoGameComponent** out, gcoGameActor* actor, const char* className) override;
    void cloneComponent(gcoGameComponent** out, gcoGameComponent* source, gcoGameActor* actor) override;
    const char* getComponentName(gcoGameObject* object) override;
    const char* getComponentOwnerName(gcoGameObject* object) override;
    // Despite the name, the result type is an engine id, the same type that getActorEngineId
    // fills, and not a vector of coordinates.
    void getComponentPosition(Zendel::zdiEngineId* out, gcoGameObject* object) override;
    void attachComponent(gcoGameComponent* component, Zendel::zdiHandle engineActor, uint32_t value) override;
    void placeComponentAtNode(gcoGameComponent* component, Zendel::zdiSceneNode node) override;
    bool serializeComponent(gcoGameComponent* component, Zendel::zdiArchive* archive) override;
    void releaseComponent(gcoGameComponent* component, bool destroying) override;
    void destroyComponent(gcoGameComponent* component) override;
    void collectComponentResources(gcoGameComponent* component, CommonCore::zdResourceHandler* handler) override;
    bool resetComponentState(gcoGameComponent* component) override;
    // The transform in this group of four is a bare float pointer without a length, so the
    // compiler cannot check that the caller passes enough values.
    bool drawObjectDebug(gcoGameObject* object, const float* transform) override;
    bool drawObjectDebugB(gcoGameObject* object, const float* transform) override;
    bool drawObjectDebugDetails(gcoGameObject* object, const float* transform) override;
    bool drawObjectDebugVolume(gcoGameObject* object, const float* transform) override;
    // The value is passed by address, and two of the four parameters are there for the base
    // signature alone.
    uint32_t selectValue(uint32_t unused, const uint32_t* value, bool select, uint32_t unused2) override;
    uint32_t readValue(uint32_t unused, const uint32_t* value, uint32_t unused2, uint32_t unused3) override;
    void setActorMovementPosition(gcoGameActor* actor, const CommonCore::zdVec3* position) override;
    void setActorMovementVector(gcoGameActor* actor, const CommonCore::zdVec3* vector) override;
    bool queryActionController(gcoGameActor* actor) override;
    void sendManagerMessage(gcoManager* manager, const gcoGameEvent* event) override;
    // Box and transform are writable float pointers with no sizes attached; the caller has to
    // provide buffers as large as the implementation fills.
    float* getObjectBounds(gcoGameObject* object, float* box, float* transform, int32_t mode) override;
    bool isObjectDebugDisplayed(gcoGameObject* object) override;
    bool hasObjectDebugVolume(gcoGameObject* object) override;
    bool loadLibraryFile(const char* fileName) override;
    // Unlike loadLibraryFile this returns nothing, so a caller cannot learn from the call itself
    // whether the reload worked.
    void reloadLibraryFile(const char* sourceFileName) override;
    int32_t findInputContextId(const char* name) override;
    const char* getInputContextName(int32_t id) override;
    int32_t findInputCommandId(const char* name) override;
    const char* getInputCommandName(int32_t id) override;
    void getManagerContainer(gcoManager** out) override;
    void getManagerByName(gcoManager** out, const char* className) override;
    const char* getObjectNameB(gcoGameObject* object) override;
    const char* getElementTag(CommonCore::zdLibBaseElement* element) override;
    void giveToPlayerEquipment(uint32_t item) override;
    bool isGameSessionActive() override;
    bool beginGameSession() override;
    uint32_t endGameSession() override;
    bool releaseWorldSession() override;
    uint32_t loadLevel(const char* levelFileName) override;
    bool loadSaveSlot(uint32_t slot) override;
    bool requestSave() override;
    void getCharacterOfObject(Zendel::zdiHandle* out, Zendel::zdiHandle engineObject) override;
    void placeActor(Zendel::zdiHandle engineObject, const CommonCore::zdVec3* position) override;
    void sendGuiControlEvent(uint32_t event, gcoGameObject* state, uint32_t first, uint32_t second) override;
    // One type number in, up to three strings out. The strings are handed over as pointers, so the
    // caller provides three pointer variables and not character buffers.
    bool getCinematicSlot(int32_t type, const char** characterName, const char** dialogName,
                          const char** cutsceneName) override;
    void enterCutsceneEditing(Zendel::zdiWorld* world) override;
    // Counterpart of enterCutsceneEditing; both take the world, so the caller has to pass the one
    // it entered with.
    void leaveCutsceneEditing(Zendel::zdiWorld* world) override;
    int32_t getCutsceneHandleKind(gcoGameObject* player, gcoGameObject* object) override;
    void curveEditorShowTrack(gcoGameObject* player, gcoGameObject* track, bool show) override;
    void curveEditorRefreshTrack(gcoGameObject* player, gcoGameObject* track) override;
    void curveEditorSetPlayer(gcoGameObject* player) override;
    void stopWorldCinematics(Zendel::zdiWorld* world) override;
    void getDialogPlayer(gcoGameObject** out, Zendel::zdiHandle engineObject) override;
    bool startDialog(gcoGameObject* player, const char* characterName, const char* dialogName) override;
    bool skipDialogSentence(gcoGameObject* player) override;
    bool stepBackDialog(gcoGameObject* player) override;
    // This listing and the two after it use one count and one array of string pointers. There is
    // no separate capacity parameter, so count is the one number the two sides exchange about the
    // array's size.
    void listDialogCharacters(uint32_t* count, const char** names) override;
    void listCharacterDialogs(const char* characterName, uint32_t* count, const char** names) override;
    void listDialogTopNodes(const char* characterName, const char* dialogName, uint32_t* count,
                            const char** texts) override;
    void dialogJumpToTopNode(gcoGameObject* player, int32_t index) override;
    // Keys and texts are separate arrays under a single count. Keys are narrow strings and texts
    // are UTF-16, and the count is signed here although the listings above use an unsigned one.
    void getDialogLines(gcoGameObject* player, int32_t* count, const char** keys, const char16_t** texts) override;
    // Takes a narrow text key, the same string type as the keys from getDialogLines, whereas
    // dialogJumpToTopNode goes by index.
    void dialogJumpToLine(gcoGameObject* player, const char* textKey) override;
    void getDialogCutscenePlayer(gcoGameObject** out, gcoGameObject* player) override;
    bool isDialogFinished(gcoGameObject* player) override;
    int32_t getDialogState(gcoGameObject* player) override;
    void setDialogMode(gcoGameObject* player, int32_t mode) override;
    bool isDialogWaitingForChoice(gcoGameObject* player) override;
    void rebuildDoorMoveLimiterPaths(Zendel::zdiWorld* world) override;
    int32_t getActionManagerFlags() override;
    // Takes the whole flag word, not a mask of changes. To alter one bit, read
    // getActionManagerFlags, change that bit and pass the result back.
    void setActionManagerFlags(int32_t flags) override;
    // The build this module reports to the host's tools.
    const char* getBuildNumberText() override;
    // The way for outside code to end the object, since the destructor is not accessible to it.
    void destroy(uint32_t flags) override;

protected:
    // Protected, so a delete through a pointer of this class does not compile outside the class
    // and its descendants. That matters because the memory belongs to the host's block and must
    // not go to the module's own delete.
    ~pmaGameInterface() = default;

private:
    // Starts as null, so code that runs before setHost can detect that there is no host yet.
    Zendel::zdiZendelInterface* m_host = nullptr;
    // Held by value: it is constructed and destroyed together with this object, and a pointer to
    // it is good for just as long as the object lives.
    gcoPropertyInterface m_propertyInterface;
};
} // namespace ZendelGame
