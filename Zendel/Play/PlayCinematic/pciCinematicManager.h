#pragma once
// The cinematic manager: the game's entry point for cutscenes and dialogues.
// Skills, script commands, behaviours, level scripts and screens ask it to
// play one; it decides whether the new one may run next to those already
// running, creates the player actor in the world, steps the players every
// frame in a fixed order, holds the game in its cinematic game type (4)
// while a story cutscene or dialogue (type 0 or 1) runs, removes finished
// players and answers what is playing.
//
// Cutscene types: 0 "Cinematic", 1 "FreeCam", 2 "Ambiance", 3 "GamePlay",
// 4 "Test"; dialogue types 0 staged, 1 following, 2 ambient. A story
// cutscene refuses another story cutscene but lets ambiances play; while
// only ambiances or tests play, anything may start.
//
// The game type is switched with the game-state manager's lock: the first
// story launch while the game is not in type 4 takes the lock's token and
// requests type 4 with it; the first post-update in which no story player
// remains requests type 1 with the token and gives the lock back.
//
// A singleton of the game data object (registered name "CinematicManager").

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayCinematic/pciCutscenePlayParams.h"
#include "Play/PlayCinematic/pciDialogActionSpares.h"
#include "Play/PlayCinematic/pciDialogNodeWalker.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
class gciGAcCutscenePlayer;
class gciCutscene;
class pciGacDialogPlayer;

class pciCinematicManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pciCinematicManager)

public:
    pciCinematicManager() = default;
    ~pciCinematicManager() override = default;

    // --- launching
    // Null while cinematics are disabled, for a cutscene the world does not
    // hold or one that may not play now. A story cutscene takes the game into
    // its cinematic type; a gameplay cutscene sets the cinematic view mode.
    gciGAcCutscenePlayer* playCutscene(Zendel::zdiWorld* world, const char* name, const pciCutscenePlayParams& params);
    // The cutscene of a dialogue line (by name, or the cutscene resource of a
    // host handle, which the player then holds); the game type is the
    // dialogue's business. Refused while cinematics are disabled unless the
    // dialogue is played from the editor.
    gciGAcCutscenePlayer* playCutsceneForDialog(pciGacDialogPlayer* dialog, Zendel::zdiWorld* world, const char* name,
                                                const pciCutscenePlayParams& params);
    gciGAcCutscenePlayer* playCutsceneHandleForDialog(pciGacDialogPlayer* dialog, Zendel::zdiWorld* world,
                                                      Zendel::zdiHandle handle, const pciCutscenePlayParams& params);
    // A playing player of the named cutscene of the world (not listed);
    // null when the world holds no such cutscene or it may not play now.
    gciGAcCutscenePlayer* createCutscenePlayer(Zendel::zdiWorld* world, const char* name,
                                               const pciCutscenePlayParams& params);

    // A dialogue player of the world for the dialogue, started and listed;
    // null while cinematics are disabled, for a dialogue the library lacks,
    // or when a running dialogue or cutscene does not give way. A staged or
    // following dialogue takes the game into its cinematic type.
    pciGacDialogPlayer* playDialog(Zendel::zdiWorld* world, gcoGameActor* launcher, const char* characterName,
                                   const char* dialogName, bool isLeftOnFight, float maxDistance,
                                   bool allowChangeOrientation);

    // --- the frame
    // The players of the world: those asked to stop, the dialogues, the
    // others but those starting, then those starting (so a loop restarted
    // this frame starts this frame). Nothing without a world.
    virtual void update(const gcoFrameData* frameData, Zendel::zdiWorld* world);
    // Finished players go (disabled, their engine objects destroyed); then
    // the game type is given back when no story player remains.
    virtual void postUpdate(Zendel::zdiWorld* world);
    // After the camera's update: cut masters waiting for their anchor snap
    // to it and their player's cameras are evaluated again.
    virtual void lateRefresh(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // Level, editor and library events.
    void onGameEvent(const gcoGameEvent* event) override;

    // --- queries
    // Types 0-2: a listed cutscene player of that type. Others: a dialogue
    // player of type 3, else a cutscene player of that type.
    bool isCinematicTypePlaying(int32_t type) const;
    // A listed player that has not finished.
    bool hasRunningCinematic() const;
    bool isStoryCinematicActive() const;
    gciGAcCutscenePlayer* findCutscenePlayerOfType(int32_t type) const;
    // The last unfinished dialogue player of the type.
    pciGacDialogPlayer* findDialogPlayerOfType(int32_t type) const;
    // The first such player that plays for no dialogue.
    gciGAcCutscenePlayer* findGameCutscenePlayerOfType(int32_t type) const;
    // What plays of a type 0-2: the dialogue's speaker and name, the
    // cutscene's name (null when none); false when nothing of it plays.
    bool getCinematicInfo(int32_t type, const char** characterName, const char** dialogName,
                          const char** cutsceneName) const;
    // Story cutscenes of the world (not those of dialogues) reach their end
    // and story dialogues are asked to end.
    void stopWorldCinematics(Zendel::zdiWorld* world);

    // Registers the player classes with the class registry (the shell's
    // class registration).
    void registerClasses();

    // --- switches
    void setCinematicsDisabled(bool disabled) { m_cinematicsDisabled = disabled; }
    bool areCinematicsDisabled() const { return m_cinematicsDisabled; }
    bool isPostProcessEnabled() const { return m_postProcessEnabled; }
    void setPostProcessEnabled(bool on) { m_postProcessEnabled = on; }
    bool hasSwitchedGameType() const { return m_switchedGameType; }
    int32_t getCinematicToken() const { return m_cinematicToken; }
    const CommonCore::zdVector<gciGAcCutscenePlayer*>& getCutscenePlayers() const { return m_cutscenePlayers; }
    const CommonCore::zdVector<pciGacDialogPlayer*>& getDialogPlayers() const { return m_dialogPlayers; }

    // --- debug launches (the debug menu's properties)
    void launchDebugCutscene();
    void stopDebugCutscene();
    void launchDebugDialog();
    void stopDebugDialog();
    CommonCore::zdString CutsceneName;
    bool CutsceneLoop = false;
    CommonCore::zdString DialogCharName;
    CommonCore::zdString DialogName;
    bool DialogIsLeftOnFight = false;
    float DialogMaxDistance = -1.0f;
    bool DebugDrawText = false;

    // The cinematic manager while the host answers valid, null otherwise.
    static pciCinematicManager* getInstanceGuarded();

    // What the players it makes give back and take again: the blocks of
    // their post-processors and dialogue span contexts and the room of their
    // lists, made ready for two players when a world is entered.
    gciPlayerSpares& getPlayerSpares() { return m_playerSpares; }
    // The world's dialogue line cutscenes still to be built (each the first
    // time its line plays), and of them those of dialogues that follow the
    // player: a line of the loaded dialogue library whose cutscene the world
    // holds without a sentence's keys (a line found twice counts twice).
    struct LineCutscenes
    {
        int32_t lines = 0;
        int32_t following = 0;
    };
    static LineCutscenes countLineCutscenes(Zendel::zdiWorld* world);
    // The room of a dialogue player's walker (texts and paths): lent to the
    // players it makes, taken back when they go.
    void lendWalkerRoom(pciDialogNodeWalker& walker);
    void keepWalkerRoom(pciDialogNodeWalker& walker);
    // The speaker actions of the dialogue players and the room of their
    // lists, made ready for two dialogues when a world is entered.
    pciDialogActionSpares& getDialogActionSpares() { return m_dialogActionSpares; }

private:
    // Checks the players of the world, then makes, loads and plays one.
    gciGAcCutscenePlayer* createPlayerFor(Zendel::zdiWorld* world, gciCutscene* cutscene,
                                          const pciCutscenePlayParams& params);
    // The cutscene object of a handle of the scene (null when none); its
    // host record is set from the handle when it has none yet.
    static gciCutscene* cutsceneOfHandle(Zendel::zdiHandle handle);
    // Takes the cinematic game type for a story launch when the world is
    // not in it yet; true when it was taken now.
    bool takeCinematicGameType(Zendel::zdiWorld* world);
    void giveBackCinematicGameType();
    static void setCinematicViewMode(int32_t mode);
    bool isListed(const gciGAcCutscenePlayer* player) const;

    // The dialogue players' part of the frame, the queries and the events.
    bool isEditedDialog(const pciGacDialogPlayer* dialog) const;
    void updateDialogPlayers(const gcoFrameData* frameData, Zendel::zdiWorld* world);
    void removeFinishedDialogPlayers();
    bool hasStoryDialogPlayer() const;
    bool hasDialogPlayerOfType(int32_t type) const;
    // An unfinished dialogue player of the type.
    bool hasStoryDialogPlayerOfType(int32_t type) const;
    bool hasRunningDialogPlayer() const;
    void getDialogInfo(int32_t type, const char** characterName, const char** dialogName) const;
    // A reload of the dialogue or game-actor library.
    static bool reloadsCommandResources(const gcoGameEvent* event);
    void reloadDialogPlayers(Zendel::zdiWorld* world);
    // Calls visit on every command action list of the world that may launch
    // a cutscene or a dialogue: the event actions of squads and character
    // spawns, the three lists of static triggers and each interaction of
    // interaction controllers.
    template <typename Visit> static void forEachActionList(Zendel::zdiWorld* world, Visit visit);
    void endStoryDialogs(Zendel::zdiWorld* world);
    // The spares of two players (entering a world).
    void makePlayerSparesReady(Zendel::zdiWorld* world);

    gciGAcCutscenePlayer* m_debugCutscenePlayer = nullptr;
    pciGacDialogPlayer* m_debugDialogPlayer = nullptr;
    CommonCore::zdVector<pciGacDialogPlayer*> m_dialogPlayers;
    CommonCore::zdVector<gciGAcCutscenePlayer*> m_cutscenePlayers;
    bool m_switchedGameType = false;
    bool m_gameplayCutscene = false;
    bool m_postProcessEnabled = true;
    bool m_cinematicsDisabled = false;
    int32_t m_cinematicToken = 0;
    gciPlayerSpares m_playerSpares;
    pciDialogNodeWalker m_walkerRooms[2];
    pciDialogActionSpares m_dialogActionSpares;
};
} // namespace ZendelGame
