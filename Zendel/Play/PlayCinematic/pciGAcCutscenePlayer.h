#pragma once
// pciGAcCutscenePlayer: the cutscene player the game creates ("CutscenePlayer").
// Around the core player's start and end it takes the characters the
// cutscene binds (their displacement is cancelled at both ends and their
// pending moves dropped, so that no step the game asked for is walked
// during or after the cutscene; a story cutscene hands their nodes to the
// launcher's; the editor's preview switches their spawns on) and plays the
// cutscene's music cue. Each playback starts with fresh post-processors,
// before anything else: the character-position and camera-cut ones at the
// start (a cutscene opens with a cut, unless it plays a dialogue line that
// keeps the camera of the line before), the init-cinematic one when the
// game switches to the cutscene; the end of the playback clears them. Their
// blocks and the room of the set's lists come from the cinematic manager's
// player spares, which keep them again at the end (so do key contexts).

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"

namespace ZendelGame
{
class pciGAcCutscenePlayer : public gciGAcCutscenePlayer
{
    GCO_DECLARE_CLASS()

public:
    explicit pciGAcCutscenePlayer(const char* label = nullptr) : gciGAcCutscenePlayer(label) {}
    static gcoGameObject* createWithArg(uintptr_t handle);
    // The object when it is a game cutscene player, else null.
    static pciGAcCutscenePlayer* fromObject(gcoGameObject* object);

    void startPlayback(const gcoFrameData* frame) override;
    void endPlayback() override;
    void onCinematicStart() override;
    // The cinematic manager's.
    gciPlayerSpares* getSpares() const override;

private:
    // The characters the cutscene binds, at its start and its end: their
    // moves dropped, their nodes handed to the launcher's in a story
    // cutscene, their spawns switched on for the editor's preview.
    void handCharacters(bool starting);
    void notifyMusic(bool starting);
    void preparePostProcessors();
    template <typename T> static T* makePostProcessor(gciPlayerSpares* spares);
};
} // namespace ZendelGame
