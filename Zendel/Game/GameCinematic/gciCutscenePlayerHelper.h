#pragma once
// gciCutscenePlayerHelper: the editing work on a cutscene player and the
// cutscene it plays. The editor changes the cutscene's handles and objects
// while a player shows it; these operations keep the player's bound objects,
// cameras and created instances in step (each ends by binding again where
// the handles changed). They also build the short cutscene of one dialogue
// sentence and read an engine parameter's current value into a key.

#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCinematic/gciKey.h"

namespace ZendelGame
{
class gciAnimatedObj;
class gciCutscene;
class gciGAcCutscenePlayer;
class gciTrack;
class gcoGameObjectDefinition;

class gciCutscenePlayerHelper
{
public:
    virtual ~gciCutscenePlayerHelper() = default;

    // Seconds a sentence cutscene runs before the sentence and after it.
    static constexpr float kSentenceMargin = 0.15f;
    // The moment a following dialogue's camera goes behind the player.
    static constexpr float kCameraBehindTime = 0.2f;
    // Characters read from a text parameter.
    static constexpr uint32_t kCapturedTextSize = 512;
    // Characters of a camera's design name and of an instance name.
    static constexpr uint32_t kCameraNameChars = 64;
    static constexpr uint32_t kInstanceNameSize = 129;

    // Binds the handles again (nothing without a player).
    static void refreshPlayer(gciGAcCutscenePlayer* player);
    // A new master (or camera) in the player's cutscene, made at once by the
    // player, with its default tracks when asked; null without a player.
    static gciAnimatedObj* addMasterToPlayer(gciGAcCutscenePlayer* player, bool withTracks);
    static gciAnimatedObj* addCameraToPlayer(gciGAcCutscenePlayer* player, bool withTracks);
    // A master and a camera with their tracks; the player then picks its
    // active camera for the cutscene's type.
    static void setUpPlayer(gciGAcCutscenePlayer* player);

    // Fills the player's cutscene for a sentence of `sentenceDuration`
    // seconds: its end after the sentence and both margins, a master with a
    // general action track holding a start-node key over the whole cutscene
    // and a sentence key from the first margin (and for type 1 the camera
    // going behind the player, when that key kind exists), and the cutscene
    // type. False without a cutscene or when the host refuses the memory; a
    // cutscene that has its start-node key already is left as it is (true).
    static bool buildSentenceCutscene(gciGAcCutscenePlayer* player, float sentenceDuration, int32_t cutsceneType);
    // Whether the cutscene holds a sentence cutscene's start-node key already.
    static bool holdsSentenceKeys(const gciCutscene& cutscene);

    // True for an object whose game-actor handle is bound to a cut camera.
    static bool isCameraObject(const gciGAcCutscenePlayer* player, const gciAnimatedObj* animatedObject);
    // What the track works on: its object, and for a track with a handle the
    // bound parameter, the bound object of the parent and the parent's type.
    // False without player or track.
    static bool getTrackBinding(const gciGAcCutscenePlayer* player, const gciTrack* track, gciAnimatedObj*& owner,
                                gciBoundObject& parentObject, int32_t& parentType, gciBoundObject& parameter);
    // With `names` null, `count` becomes the number of cameras; otherwise the
    // first `count` cameras' names are written (no more than there are).
    static void getCameraNames(const gciGAcCutscenePlayer* player, int32_t& count, const char** names);

    // Every animated object whose keys move its object records where that
    // object stands now (to be placed there when the cutscene is skipped);
    // the others lose their record.
    static void rebuildSkipInfos(gciGAcCutscenePlayer* player);
    // Removes every handle marked to be destroyed (and what is below it)
    // from the cutscene and the player, then binds again.
    static void removeMarkedHandles(gciGAcCutscenePlayer* player);
    static void removeResolvedHandle(gciGAcCutscenePlayer* player, int32_t index);
    // The object leaves the cutscene; a camera leaves the player's cameras
    // and a created instance is despawned.
    static void removeAnimatedObjectFromPlayer(gciGAcCutscenePlayer* player, gciAnimatedObj* animatedObject);
    // Reads the engine's current value of the track's parameter into the key
    // (of the matching class), a point back into the master's frame; the
    // curve editor is told.
    static void captureKeyValue(gciGAcCutscenePlayer* player, gciTrack* track, gciKey* key);
    // A created camera takes a new design name (and engine name); the
    // master's camera keys follow. Nothing when an object of the world has
    // that name already.
    static void renameCameraObject(gciGAcCutscenePlayer* player, gciAnimatedObj* animatedObject, const char* newName);
    static bool isCreatable(const gcoGameObjectDefinition* classRecord);
};
} // namespace ZendelGame
