#pragma once
// gcoGameInterface: the GameCore level of the game interface. It implements
// the level-state operation, which writes and reads the run-time state of a
// world's objects, and the host cutscene editor's operations over the
// cinematics' cutscene model (the work is the builder's, the player
// helper's and the shared routines'); the game's level (pmaGameInterface)
// implements the rest. It adds no field.

#include "Game/GameCore/ginGameInterface.h"

namespace ZendelGame
{
class gcoGameInterface : public ginGameInterface
{
public:
    gcoGameInterface() = default;

    // Writing: one chunk per world object of the level-state classes (the
    // used classes of flag 0), named after the object's engine name (an
    // actor's engine object, a component's engine component), holding its
    // serializeState; false at the first object without a usable name or
    // whose state cannot be written. Reading: each chunk goes back to the
    // object of that name in the world; chunks whose object is gone are
    // skipped; false only when the archive cannot skip.
    bool serializeWorldObjects(Zendel::zdiArchive* archive, Zendel::zdiHandle world) override;
    // The game's level enters and leaves the editing mode; these do nothing.
    void enterCutsceneEditing(Zendel::zdiWorld* world) override;
    void leaveCutsceneEditing(Zendel::zdiWorld* world) override;

    // --- the cutscene editor's operations over the cinematics' cutscene
    // model (see ginGameInterface for the conventions).
    void setCutsceneCameraDisplayMode(gcoGameObject* player, int32_t mode) override;
    int32_t getCutsceneCameraDisplayMode(gcoGameObject* player) override;
    void refreshCutscenePlayer(gcoGameObject* player) override;
    void rebuildCutscenePlayer(gcoGameObject* player) override;
    void captureSkipPlacements(gcoGameObject* player) override;
    void listEngineObjectTrackDefinitions(Zendel::zdiHandle engineObject, uint32_t* count,
                                          Zendel::zdiSCinTrackDefinition* out) override;
    void listGameObjectTrackDefinitions(gcoGameObject* object, uint32_t* count,
                                        Zendel::zdiSCinTrackDefinition* out) override;
    void bindCutsceneHostObject(gcoGameObject* cutscene, uintptr_t hostValue) override;
    void getCutsceneHostHandle(uint32_t* out, gcoGameObject* cutscene) override;
    void createCutscene(gcoGameObject** out, uintptr_t hostValue) override;
    void getPlayerCutscene(gcoGameObject** out, gcoGameObject* player) override;
    void bindCutsceneToEngineObject(gcoGameObject** out, Zendel::zdiHandle engineObject,
                                    gcoGameObject* cutscene) override;
    void completeCutsceneActors(gcoGameObject* player) override;
    int32_t getCutscenePlayState(gcoGameObject* player) override;
    void setCutscenePlayMode(gcoGameObject* player, int32_t mode) override;
    void getCutsceneCameraInfo(gcoGameObject* player, int32_t* mode, const char** cameraName) override;
    void setCutsceneCameraMode(gcoGameObject* player, int32_t mode, const char* cameraName) override;
    float getCutsceneStartTime(gcoGameObject* player) override;
    void setCutsceneStartTime(gcoGameObject* player, float time) override;
    float getCutsceneEndTime(gcoGameObject* player) override;
    void setCutsceneEndTime(gcoGameObject* player, float time) override;
    float getPlayerStartTime(gcoGameObject* player) override;
    void setPlayerStartTime(gcoGameObject* player, float time) override;
    float getPlayerEndTime(gcoGameObject* player) override;
    void setPlayerEndTime(gcoGameObject* player, float time) override;
    float getPlayerCurrentTime(gcoGameObject* player) override;
    void setPlayerCurrentTime(gcoGameObject* player, float time) override;
    void addCutCamera(gcoGameObject** out, gcoGameObject* player) override;
    void addAnimatedObject(gcoGameObject** out, gcoGameObject* player, Zendel::zdiHandle engineObject) override;
    void addExistingAnimatedObject(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object) override;
    void removeAnimatedObject(gcoGameObject* player, gcoGameObject* object) override;
    void listAnimatedObjects(gcoGameObject* player, int32_t* count, gcoGameObject** objects) override;
    void getAnimatedObjectBinding(gcoGameObject* player, gcoGameObject* object, uintptr_t* boundObject,
                                  int32_t* handleType) override;
    const char* getAnimatedObjectName(gcoGameObject* player, gcoGameObject* object) override;
    void getCutsceneMaster(gcoGameObject** out, gcoGameObject* cutscene) override;
    bool isNotCutMasterObject(gcoGameObject* player, gcoGameObject* object) override;
    void listCutsceneCameraNames(gcoGameObject* player, int32_t* count, const char** names) override;
    void addTrackInterpolation(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object,
                               const Zendel::zdiSCinTrackDefinition* definition) override;
    void addExistingTrack(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track) override;
    void removeTrack(gcoGameObject* player, gcoGameObject* track) override;
    void listAnimatedObjectTracks(gcoGameObject* object, int32_t* count, gcoGameObject** tracks) override;
    void findAnimatedObjectTracks(gcoGameObject* player, gcoGameObject* object,
                                  const Zendel::zdiSCinTrackDefinition* definition, int32_t* count,
                                  gcoGameObject** tracks) override;
    void getTrackBinding(gcoGameObject* player, gcoGameObject* track, gcoGameObject** object, uintptr_t* parentObject,
                         uintptr_t* boundObject, int32_t* parentType) override;
    const char* getTrackName(gcoGameObject* player, gcoGameObject* track) override;
    void addKey(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track, const char* keyClassName,
                float time) override;
    void addExistingKey(gcoGameObject** out, gcoGameObject* track, gcoGameObject* key) override;
    void removeKey(gcoGameObject* key) override;
    bool copyKeyValues(gcoGameObject* key, gcoGameObject* source, float time) override;
    bool canPlaceKey(gcoGameObject* player, gcoGameObject* track, float time) override;
    const char* getKeyClassName(gcoGameObject* key) override;
    void listTrackKeys(gcoGameObject* track, int32_t* count, gcoGameObject** keys) override;
    void getKeyTiming(gcoGameObject* player, gcoGameObject* key, int32_t* kind, float* time, float* end) override;
    void captureKeyValue(gcoGameObject* player, gcoGameObject* track, gcoGameObject* key) override;
    bool isCutCameraObject(gcoGameObject* player, gcoGameObject* object) override;
    void setAnimatedObjectName(gcoGameObject* player, gcoGameObject* object, const char* name) override;
    void moveAnimatedObjectInList(gcoGameObject* player, gcoGameObject* object, int32_t offset) override;
    void moveTrackInList(gcoGameObject* player, gcoGameObject* track, int32_t offset) override;

    // The level-state operation itself, for callers without a game interface.
    static bool serializeLevelState(Zendel::zdiArchive* archive, Zendel::zdiHandle world);

    // Runs the destructor chain; with kDestroyFree, frees the storage
    // through the host ("No File specified", line 0) while it answers valid.
    void destroy(uint32_t flags) override;

protected:
    ~gcoGameInterface() = default;
};
} // namespace ZendelGame
