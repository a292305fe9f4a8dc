#pragma once
// gcoGameInterface: the GameCore level of the game interface. It implements
// the level-state operation, which writes and reads the run-time state of a
// world's objects, and the cutscene-editing operations over the cinematics'
// cutscene model; the game's level (pmaGameInterface) implements the rest.
// It adds no field.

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
    void enterCutsceneEditing(Zendel::zdiWorld* world) override;
    void leaveCutsceneEditing(Zendel::zdiWorld* world) override;
    void updateCutscenePlayerTime(gcoGameObject* player, uint32_t value) override;
    uint32_t getCutscenePlayerValue(gcoGameObject* player) override;
    void refreshCutscenePlayer(gcoGameObject* player) override;
    void rebuildCutscenePlayer(gcoGameObject* player) override;
    void resetCutscenePlayer(gcoGameObject* player) override;
    void listEngineObjectTrackDefinitions(Zendel::zdiHandle engineObject, uint32_t* count,
                                          Zendel::zdiSCinTrackDefinition* out) override;
    void listGameObjectTrackDefinitions(gcoGameObject* object, uint32_t* count,
                                        Zendel::zdiSCinTrackDefinition* out) override;
    void setCutsceneName(gcoGameObject* cutscene, const char* name) override;
    void getCutsceneValue(gcoGameObject** out, gcoGameObject* cutscene) override;
    void createCutscene(gcoGameObject** out, uint32_t value) override;
    void getPlayerCutscene(gcoGameObject** out, gcoGameObject* player) override;
    void bindCutsceneToEngineObject(gcoGameObject** out, Zendel::zdiHandle engineObject,
                                    gcoGameObject* cutscene) override;
    void stopCutscenePlayer(gcoGameObject* player) override;
    int32_t getCutscenePlayState(gcoGameObject* player) override;
    void setCutscenePlayMode(gcoGameObject* player, int32_t mode) override;
    void getCutsceneTimes(gcoGameObject* player, float* first, float* second) override;
    void setCutscenePlayerMode(gcoGameObject* player, int32_t mode, uintptr_t data) override;
    float getCutsceneStartTime(gcoGameObject* player) override;
    void setCutsceneStartTime(gcoGameObject* player, float time) override;
    float getCutsceneEndTime(gcoGameObject* player) override;
    void setCutsceneEndTime(gcoGameObject* player, float time) override;
    float getPlayerFloatA(gcoGameObject* player) override;
    void setPlayerFloatA(gcoGameObject* player, float value) override;
    float getPlayerFloatB(gcoGameObject* player) override;
    void setPlayerFloatB(gcoGameObject* player, float value) override;
    float getPlayerFloatC(gcoGameObject* player) override;
    void setPlayerFloatC(gcoGameObject* player, float value) override;
    void refreshPlayerOutput(gcoGameObject** out, gcoGameObject* player) override;
    void addAnimatedObject(gcoGameObject** out, gcoGameObject* player, Zendel::zdiHandle engineObject, const char* name,
                           uint32_t kind) override;
    void duplicateAnimatedObject(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object) override;
    void removeAnimatedObject(gcoGameObject* player, gcoGameObject* object) override;
    void getCutsceneRange(gcoGameObject* player, float* start, float* end) override;
    void getAnimatedObjectBinding(gcoGameObject* player, gcoGameObject* object, uintptr_t* first,
                                  uintptr_t* second) override;
    void animatedObjectPlayerHook(gcoGameObject* player, gcoGameObject* object) override;
    void getCutsceneMaster(gcoGameObject** out, gcoGameObject* cutscene) override;
    bool isAnimatedObjectInCutscene(gcoGameObject* player, gcoGameObject* object) override;
    void getPlayerNames(gcoGameObject* player, uint32_t* count, const char** names) override;
    void addTrackInterpolation(gcoGameObject** out, gcoGameObject* player, gcoGameObject* object,
                               uint32_t kind) override;
    void addTrackCopy(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track) override;
    void removeTrack(gcoGameObject* player, gcoGameObject* track) override;
    void getAnimatedObjectRange(gcoGameObject* object, float* start, float* end) override;
    void moveAnimatedObjectTracks(gcoGameObject* player, gcoGameObject* object, uint32_t value, float* outValue,
                                  gcoGameObject** outInterpolation) override;
    void trackOperation(gcoGameObject* player, gcoGameObject* track, uint32_t first, uint32_t second, uint32_t third,
                        uint32_t fourth) override;
    void trackPlayerHook(gcoGameObject* player, gcoGameObject* track) override;
    void addKey(gcoGameObject** out, gcoGameObject* player, gcoGameObject* track, const char* name,
                float time) override;
    void copyKey(gcoGameObject** out, gcoGameObject* track, gcoGameObject* key) override;
    void removeKey(gcoGameObject* key) override;
    bool moveKey(gcoGameObject* key, gcoGameObject* otherKey, float time) override;
    bool canPlaceKey(gcoGameObject* player, gcoGameObject* track, float time) override;
    const char* getKeyName(gcoGameObject* key) override;
    void getTrackRange(gcoGameObject* track, float* start, float* end) override;
    void getKeyTiming(gcoGameObject* player, gcoGameObject* key, int32_t* kind, float* time, float* end) override;
    void registerKey(gcoGameObject* player, gcoGameObject* track, gcoGameObject* key) override;
    bool animatedObjectCheck(gcoGameObject* player, gcoGameObject* object) override;
    void setAnimatedObjectName(gcoGameObject* player, gcoGameObject* object, const char* name) override;
    void setAnimatedObjectFlag(gcoGameObject* player, gcoGameObject* object, uint32_t value) override;
    void setTrackFlag(gcoGameObject* player, gcoGameObject* track, uint32_t value) override;

    // The level-state operation itself, for callers without a game interface.
    static bool serializeLevelState(Zendel::zdiArchive* archive, Zendel::zdiHandle world);

    // Runs the destructor chain; with kDestroyFree, frees the storage
    // through the host ("No File specified", line 0) while it answers valid.
    void destroy(uint32_t flags) override;

protected:
    ~gcoGameInterface() = default;
};
} // namespace ZendelGame
