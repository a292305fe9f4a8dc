#pragma once
// gciGacDialogPlayer: what the cinematic core knows of a dialogue player:
// an actor that hears of destroyed actors, with the actor it was launched
// with, and the operations the keys of a line's cutscene call back (the
// sentence starts and ends, the choices are shown and made) and by which a
// cutscene driven by the dialogue reaches the speakers. The play layer's
// pciGacDialogPlayer is the one that plays dialogues.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorObserver.h"

namespace ZendelGame
{
class gciGacDialogPlayer : public gcoGameActor, public gcoGameActorObserver
{
public:
    explicit gciGacDialogPlayer(const char* label = nullptr) : gcoGameActor(label) {}
    // Deleting an actor is the game object's destroy, not the observer's.
    using gcoGameActor::destroy;

    // The actor the dialogue was launched with (may be null): the launcher of
    // its line cutscenes and of a dialogue chained after it.
    gcoGameActor* getLauncher() const { return m_launcher; }
    void setLauncher(gcoGameActor* launcher) { m_launcher = launcher; }

    virtual void startSentence() = 0;
    virtual void endSentence() = 0;
    virtual void onChoicesShown() = 0;
    virtual void onChoiceMade() = 0;
    // The actor playing speaker `index` of the dialogue (null out of range).
    virtual gcoGameActor* getSpeakerActor(int32_t index) = 0;
    virtual int32_t getSpeakerCount() = 0;
    // The actor plays one of the speakers (the dialogue looks after it
    // itself: its spawn in the editor's preview).
    virtual bool holdsSpeaker(const gcoGameActor* actor)
    {
        for (int32_t i = 0; actor && i < getSpeakerCount(); ++i)
            if (getSpeakerActor(i) == actor)
                return true;
        return false;
    }

    // The stage camera of the current line and of the line before, each
    // "stage#camera"; empty while no line had one.
    const char* getCameraKey() const { return textOf(m_cameraKey); }
    const char* getPreviousCameraKey() const { return textOf(m_previousCameraKey); }
    // The line shows through the camera the line before showed: a cutscene
    // of the line must not cut.
    bool keepsCamera() const { return !m_cameraKey.isEmpty() && m_cameraKey == textOf(m_previousCameraKey); }

protected:
    static const char* textOf(const CommonCore::zdString& text) { return text.c_str() ? text.c_str() : ""; }

    CommonCore::zdString m_cameraKey;
    CommonCore::zdString m_previousCameraKey;

private:
    gcoGameActor* m_launcher = nullptr;
};
} // namespace ZendelGame
