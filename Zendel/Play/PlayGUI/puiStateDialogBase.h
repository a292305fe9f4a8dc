#pragma once
// puiStateDialogBase: what the two screens that follow a dialogue player
// share (the dialogue layer of the cinematic screen and the ambiance lines
// over the HUD): the player followed, the sentence events it announced that
// wait for the screen's next update (kind 0 a line starts, 1 it ends, 2 the
// choices are offered or the dialogue finished, with the line current when
// the event came), the subtitles and the queue that shows its panels one
// after the other. Also the searches for the player a screen follows.
//
// Players are actors the cinematic manager destroys once finished: the
// screen asks whether the one it follows still exists before each use, and
// forgets it otherwise.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
struct gcoGameEvent;
class pciGacDialogPlayer;
struct pliDialogNodeText;
class puiStateDialogSubtitles;

// Shows (scene listed for display and visible) or hides a scene a dialogue
// screen took out of its file.
void puiShowDialogScene(Zendel::zdiGuiHandle scene, bool shown);

class puiStateDialogBase : public puiState
{
    GCO_DECLARE_CLASS()

public:
    enum PendingKind : int32_t
    {
        kSentenceStarts = 0,
        kSentenceEnds = 1,
        kChoicesOrFinished = 2,
    };
    struct PendingEvent
    {
        int32_t kind = 0;
        const pliDialogNodeText* node = nullptr;
    };

    puiStateDialogBase(const char* name, int32_t id) : puiState(name, id) {}

    // The player of the cinematic screen: the cinematic manager's latest
    // unfinished staged dialogue, else the first enabled, playing staged one
    // of the current world; then the same two searches for a following
    // dialogue. Null when none.
    static pciGacDialogPlayer* findCinematicPlayer();
    // The player of the ambiance lines: the manager's latest unfinished
    // ambient dialogue, else the first enabled, playing dialogue player of
    // the current world of any type.
    static pciGacDialogPlayer* findAmbiancePlayer();
    // The player is still listed by the cinematic manager or stands in the
    // current world (the pointer is only compared, never read).
    static bool isPlayerAlive(const pciGacDialogPlayer* player);

    // Skips the current sentence of the player followed; false without one
    // or when the player refuses (skipping locked, nothing to stop).
    virtual bool skip();
    // Both screens forget their player as they close and close at once.
    void updateClosing(const gcoFrameData* frame) override;

    pciGacDialogPlayer* getPlayer() const { return m_player; }
    puiStateDialogSubtitles* getSubtitles() const { return m_subtitles; }
    guiChildStateQueue& getQueue() { return m_queue; }
    const CommonCore::zdVector<PendingEvent>& getPendingEvents() const { return m_pendingEvents; }

protected:
    // The player followed, forgotten first when it no longer exists.
    pciGacDialogPlayer* livePlayer();
    // Keeps an event of the given kind with the player's current line.
    void queueEvent(int32_t kind);
    // The sentence event's code when the event is a gameplay event of the
    // player followed, else 0.
    int32_t codeForPlayer(const gcoGameEvent* event) const;
    // The subtitles, created as this screen's child and reading their scene
    // from the given file.
    void createSubtitles(const char* guiFile);

    puiStateDialogSubtitles* m_subtitles = nullptr;
    pciGacDialogPlayer* m_player = nullptr;
    guiChildStateQueue m_queue;
    CommonCore::zdVector<PendingEvent> m_pendingEvents;
};
} // namespace ZendelGame
