#pragma once
// pciGacDialogPlayer: the actor that plays one dialogue of the dialogue
// library ("DialogPlayer"). The cinematic manager creates one per launched
// dialogue, starts it and calls its update every frame; it walks the
// dialogue's tree with its node walker, runs each line's commands, times
// the line by its voice or its text, plays the voice on the speaker, offers
// the choices and waits for the player's answer, and at the end carries out
// what the scripts deferred to the end (a change of level, the next
// dialogue, a checkpoint save).
//
// States: 0 idle, 1 starting, 2 playing, 3 paused, 4 ending, 5 finished.
// Events posted to the host, each of kind 5 with this player as first
// parameter: 17 a line starts, 18 it ends, 19 its choices are to be shown,
// 20 the dialogue has finished.
//
// Dialogue types (the dialogue's description): 0 staged, 1 following, 2
// ambient. Two staged or following dialogues never run together; ambient
// ones run beside anything.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Play/PlayCinematic/pciDialogNodeWalker.h"
#include "Play/PlayCinematic/pciDialogVoice.h"

namespace ZendelGame
{
struct gcoFrameData;
class gciCutscene;
class pgmGAcGameState;
struct pgmDisplacementTarget;
class gciGAcCutscenePlayer;
class pciDialogAction;
struct pliDialog;
struct pliDialogNode;
struct pliDialogNodeText;

// What a dialogue is launched with.
struct pciDialogLaunchParams
{
    const char* characterName = nullptr;
    const char* dialogName = nullptr;
    bool isLeftOnFight = false;          // an ambient dialogue ends when a speaker fights
    float maxDistance = -1.0f;           // an ambient dialogue ends beyond it; negative: no limit
    bool allowChangeOrientation = false; // a "Talk" dialogue may turn its speaker to the player
};

class pciGacDialogPlayer : public gciGacDialogPlayer
{
    GCO_DECLARE_CLASS()

public:
    enum State : int32_t
    {
        kIdle = 0,
        kStarting = 1,
        kPlaying = 2,
        kPaused = 3,
        kEnding = 4,
        kFinished = 5,
    };
    enum DialogType : int32_t
    {
        kStaged = 0,
        kFollowing = 1,
        kAmbient = 2,
    };
    // Bit of the flag word: skipping the current line is locked.
    static constexpr int32_t kFlagSkipLocked = 2;
    // A skipped line counts as this much past its end.
    static constexpr float kSkipMargin = 1.0f;
    // The name of the host's cutscene made for a line ("<line key>_cutscene_auto"),
    // formed in the caller's room and cut as a formatted string is.
    static constexpr uint32_t kLineCutsceneNameRoom = 1024;
    static void formatLineCutsceneName(char* out, uint32_t room, const pliDialogNodeText& line);

    explicit pciGacDialogPlayer(const char* label = nullptr) : gciGacDialogPlayer(label), m_walker(this) {}
    ~pciGacDialogPlayer() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The object when it is a dialogue player, else null.
    static pciGacDialogPlayer* fromObject(gcoGameObject* object);

    // The actor part, then the dialogue actions and the voice are let go.
    void release(bool destroying) override;
    // The actor part, then the engine object gets state 0 and a scene node.
    void activate() override;
    // The current line's key ("DIALOGPLAYER\\CurLocKey"): empty without a line.
    const char* getCurrentLineKey() const;

    // --- launch and run
    // Binds the dialogue and enters state 1; a dialogue the library lacks
    // finishes the player at once (false). Ambient dialogues sharing a
    // speaker instance with this one are ended.
    bool startDialog(const pciDialogLaunchParams& params);
    // The frame step of the cinematic manager.
    void update(const gcoFrameData* frameData);
    // The game-actor manager's pass: each dialogue action's step.
    void updateActions(const gcoFrameData* frameData);
    // Asks for the end (state 4, carried out at the next update).
    bool endDialog();
    bool pause();
    bool resume();
    // The dialogue again from the library (after a reload).
    void reloadDialog();
    // Editor: back to the line before the current one.
    bool stepBack();

    // --- queries
    int32_t getState() const { return m_state; }
    // States 2, 3 and 4.
    bool isRunning() const { return m_state == kPlaying || m_state == kPaused || m_state == kEnding; }
    bool isFinished() const { return m_state == kFinished; }
    // Starting or playing: the state in which the scripts of its lines run
    // and may steer it.
    bool isPlaying() const { return m_state == kStarting || m_state == kPlaying; }
    int32_t getDialogType() const { return m_dialogType; }
    bool isStagedDialog() const { return m_dialogType == kStaged; }
    bool isStagedOrFollowing() const { return m_dialogType == kStaged || m_dialogType == kFollowing; }
    // Whether a dialogue of that type may start while this one runs.
    bool canCoexistWith(int32_t newDialogType) const;
    const pliDialog* getDialogDefinition() const { return m_walker.getDialog(); }
    // The walker's current node (never a link once entered); null before start.
    const pliDialogNode* getCurrentNode() const { return m_walker.getCurrentNode(); }
    // The current node when it is a line (of any kind), else null.
    const pliDialogNodeText* getCurrentNodeText() const { return m_walker.getCurrentTextNode(); }
    pciDialogNodeWalker& getNodeWalker() { return m_walker; }
    const pciDialogNodeWalker& getNodeWalker() const { return m_walker; }
    float getElapsed() const { return m_elapsed; }
    float getSentenceTimer() const { return m_sentenceTimer; }
    bool isSentenceTimerRunning() const { return m_sentenceTimerRunning; }
    bool areChoicesShown() const { return m_choicesShown; }
    const pciDialogVoice& getVoice() const { return m_voice; }
    // The cutscene player of the current line (not owned; observed), or null.
    gciGAcCutscenePlayer* getCutscenePlayer() const { return m_cutscenePlayer; }
    // Binds the line's cutscene player (the previous one is let go). An
    // ambient dialogue refuses a "Cinematic" cutscene.
    void setCutscenePlayer(gciGAcCutscenePlayer* player);
    // The current line plays the node's own cutscene (not one made for it).
    bool isLinePlayingNodeCutscene() const { return m_lineUsesNodeCutscene != 0; }
    // One action per speaker actor, made when the choices are first shown.
    const CommonCore::zdVector<pciDialogAction*>& getActions() const { return m_actions; }

    // Some speaker of the dialogue is played by the actor of that name.
    bool hasSpeakerInstance(const char* name) const;
    // The actor of the speaker with that tag and instance: the named
    // character, else the one character whose definition the tag names.
    gcoGameActor* findActorForSpeaker(const char* tag, const char* instance, bool acceptDisabled) const;
    // The actor speaking the node (a link followed), or null.
    gcoGameActor* speakerActorOfNode(const pliDialogNode* node, bool acceptDisabled) const;
    gcoGameActor* speakerActorOfCurrentNode() const { return speakerActorOfNode(m_walker.getCurrentNode(), false); }
    // The editor's voice length of the current line; -1 in the game.
    float voiceLength() const;

    // --- the player's actions (the dialogue screens)
    // The current line ends now; refused in the game while skipping is locked.
    bool skipSentence();
    // Picks a choice; its commands run at once.
    bool selectChoice(int32_t index);

    // --- requests of the scripts of its lines, carried out at the end
    int32_t getFlags() const { return m_flags; }
    void setFlags(int32_t mask, bool on) { m_flags = on ? (m_flags | mask) : (m_flags & ~mask); }
    void setSkipLocked(bool locked) { setFlags(kFlagSkipLocked, locked); }
    bool isSkipLocked() const { return (m_flags & kFlagSkipLocked) != 0; }
    // A change of level waits for the end; it wins over a next dialogue.
    void setPendingLevelChange(const char* levelFileName, const char* startPoint);
    const char* getPendingLevel() const { return text(m_pendingLevelFile.getString()); }
    const char* getPendingStart() const { return text(m_pendingLevelStart); }
    // The dialogue launched once this one ends.
    void setPendingDialog(const char* characterName, const char* dialogName, bool isLeftOnFight, float maxDistance,
                          bool allowChangeOrientation);
    const char* getPendingDialogCharacter() const { return text(m_pendingDialogCharacter); }
    const char* getPendingDialogName() const { return text(m_pendingDialogName); }
    // The game is autosaved once the dialogue ends.
    void requestCheckpointSave() { m_pendingCheckpointSave = true; }
    bool isCheckpointSavePending() const { return m_pendingCheckpointSave; }
    // A host resource held until replaced or the end (0: release only).
    void setHeldResource(uint32_t handle);
    uint32_t getHeldResource() const { return m_heldResource; }

    // --- editor and cinematic manager switches
    bool isActiveEdition() const { return m_activeEdition; }
    void setActiveEdition(bool on) { m_activeEdition = on; }
    // Set when the launch switched the game to its cinematic type.
    void setInitCinematicPending(bool on) { m_initCinematicPending = on; }
    bool isInitCinematicPending() const { return m_initCinematicPending; }

    // --- called back by the keys of a line's cutscene and the screens
    void startSentence() override;
    void endSentence() override;
    void onChoicesShown() override;
    void onChoiceMade() override;
    gcoGameActor* getSpeakerActor(int32_t index) override;
    int32_t getSpeakerCount() override;
    // Disabled speakers count (the editor's preview shows them).
    bool holdsSpeaker(const gcoGameActor* actor) override;

    // The line's cutscene player or a speaker actor that goes is forgotten
    // (a speaker's dialogue action with it).
    void onActorDestroyed(gcoGameActor* actor) override;

private:
    static const char* text(const CommonCore::zdString& value) { return value.c_str() ? value.c_str() : ""; }

    void beginDialog();
    void tick();
    bool shouldInterrupt() const;
    bool isSentenceFinished() const;
    bool isCutsceneDone() const;
    bool startNode();
    bool runNodeCommands(const pliDialogNode* node);
    void finishDialog();
    void runPendingRequests();
    void postDialogEvent(int32_t code);
    // Gives every speaker its mouth back to its actions.
    void setSpeakersAnimationOverride();
    // Stops a line cutscene still running.
    void skipActiveCutscene();
    void releaseCutscenePlayer();
    // Who looks at whom during the current line.
    void setSpeakersLookAt();
    gcoGameActor* speakerActorByTag(const char* tag) const;
    // Places the speakers of a staged dialogue when it begins.
    void stageSpeakers();
    void linkSpeakerNodes();
    // The editor's preview switches the speakers' spawns on, then off.
    void setSpeakerSpawnsActive(bool active);
    // The dialogue is named "Talk" (or "TALK"): its speaker is turned to the party.
    bool isTalkDialog() const;
    // The speaker a "Talk" dialogue talks to: the first speaker actor that
    // is neither a player character nor a companion, else the first that
    // is no player character.
    gcoGameActor* talkSpeaker(pgmGAcGameState* gameState);
    void turnSpeaker(gcoGameActor* actor, const pgmDisplacementTarget& facing);
    // The actor on the ground below the point (raised by `raise` first),
    // turned to face `facing` when given.
    void placeSpeaker(gcoGameActor* actor, CommonCore::zdVec3 position, float raise, const gcoGameActor* facing);
    // The line's generated cutscene (its duration above zero).
    void playAutoCutscene(const pliDialogNode* node);
    // A staged line shows through the camera its speaker (or its camera
    // target) asks for: the stage's, else one of the speaker's camera shots,
    // copied into the line's cutscene; the camera key names it. False when
    // the speaker's camera shots are not in the level (the line then plays
    // without its cutscene bound again).
    bool addStageCamera(const pliDialogNodeText& line, gciGAcCutscenePlayer* player);
    // The dialogue actions: made on the first call, asked to play again later.
    void setupActions();
    void releaseActions(bool notify);

    // The voice of the current line on its speaker.
    void playVoice();
    void stopVoice(gcoGameActor* actor);

    pciDialogNodeWalker m_walker;
    int32_t m_dialogType = kStaged;
    int32_t m_state = kIdle;
    float m_elapsed = 0.0f;
    float m_previousElapsed = 0.0f;
    float m_sentenceTimer = 0.0f;
    bool m_choicesShown = false;
    int32_t m_flags = 0;
    int32_t m_started = 0;
    bool m_sentenceTimerRunning = false;
    bool m_initCinematicPending = false;
    pciDialogVoice m_voice;
    bool m_voiceMixerActive = false;
    bool m_isLeftOnFight = false;
    float m_maxDistance = -1.0f;
    bool m_allowChangeOrientation = false;
    bool m_activeEdition = false;
    int32_t m_lineUsesNodeCutscene = 0;
    CommonCore::zdFileName m_pendingLevelFile;
    CommonCore::zdString m_pendingLevelStart;
    CommonCore::zdString m_pendingDialogCharacter;
    CommonCore::zdString m_pendingDialogName;
    bool m_pendingIsLeftOnFight = false;
    float m_pendingMaxDistance = -1.0f;
    bool m_pendingAllowChangeOrientation = false;
    bool m_pendingCheckpointSave = false;
    uint32_t m_heldResource = 0;
    gciCutscene* m_stage = nullptr; // not owned
    CommonCore::zdVec3 m_savedSpeakerAxis;
    CommonCore::zdVector<pciDialogAction*> m_actions;
    gciGAcCutscenePlayer* m_cutscenePlayer = nullptr;
    bool m_endLineWithCutscene = false;
    int32_t m_savedCameraControl = 0;
};
} // namespace ZendelGame
