#pragma once
// pciDialogAction: the action that keeps one speaker of a dialogue animated:
// the speaker's "talk" action while it says the current line, its "listen"
// action while another speaker talks and its "idle" action while the player
// chooses an answer (a line's own talk, listen and idle names override the
// speaker's for that line). The dialogue player makes one per speaker actor,
// asks it to play, steps it every frame and blends it out at the end. An
// action that ends asks at once to be played again, so the chosen action
// loops for as long as the dialogue keeps it.
//
// During an ambient dialogue it plays at priority 1 and yields to any
// gameplay action; otherwise at priority 2.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/Actions/pgmAction.h"

#include <utility>

namespace ZendelGame
{
class pciGacDialogPlayer;

class pciDialogAction : public pgmAction
{
public:
    enum Mode : int32_t
    {
        kNone = 0,       // the owner is dead
        kIdle = 1,       // the player is choosing
        kTalk = 2,       // the owner says the current line
        kListen = 3,     // another speaker says it
        kStandAside = 4, // the line plays its own cutscene, which animates the speakers
    };
    // Seconds over which the action leaves its place to a line's cutscene
    // and to the end of the dialogue.
    static constexpr float kBlendOut = 0.3f;

    pciDialogAction() = default;

    void setDialogPlayer(pciGacDialogPlayer* player);
    pciGacDialogPlayer* getDialogPlayer() const { return m_dialogPlayer; }
    // The tag of the speaker record the action animates (false when the
    // host refuses the copy).
    bool setSpeakerTag(const char* tag);
    const char* getSpeakerTag() const { return m_speakerTag.c_str() ? m_speakerTag.c_str() : ""; }
    // Room for a tag of that many characters (false when the host refuses).
    bool reserveSpeakerTag(uint32_t characters) { return m_speakerTag.reserve(characters + 1); }
    // The tag's room, emptied, goes to a kept action made again in place.
    CommonCore::zdString takeSpeakerTagRoom()
    {
        CommonCore::zdString room(std::move(m_speakerTag));
        room.clear();
        return room;
    }
    void giveSpeakerTagRoom(CommonCore::zdString&& room) { m_speakerTag = std::move(room); }
    int32_t getMode() const { return m_mode; }

    // Requested on the owner's action controller when its current action
    // may be interrupted at this priority.
    void play(bool immediate);
    void blendOut(float seconds);
    // What the speaker does now, by the dialogue's state.
    int32_t chooseMode() const;
    // The dialogue player's pass: a running action stands aside for a
    // line's own cutscene; one not running asks to play again.
    void updateFromDialog();

    // --- pgmAction
    void stop() override;
    void update(const pgmActionUpdateContext& context) override;
    void cancel() override;
    const pliActionInfo* getActionData() const override { return m_actionData; }
    int32_t getPriority() const override { return m_priority; }

private:
    int32_t m_mode = kIdle;
    int32_t m_priority = 2;
    const pliActionInfo* m_actionData = nullptr;
    pciGacDialogPlayer* m_dialogPlayer = nullptr;
    CommonCore::zdString m_speakerTag;
    // Set while stop asks to play again: the controller's stop of the slot
    // must not ask once more.
    bool m_replaying = false;
};
} // namespace ZendelGame
