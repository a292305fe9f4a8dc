#pragma once
// puiStateSequence2dManager: the picture sequences of the cinematic screen
// (id 90, no scene of its own). It makes one sequence screen per entry of the
// picture-sequence library, plays the one a SEQUENCE_2D_START event names
// (the one on screen closes first), counts the sentences of the cinematic
// dialogue that ended meanwhile so that a skip jumps to the matching part of
// the animation, closes the sequence when any dialogue finishes, and makes
// its screens again when the library is reloaded.

#include "Common/CommonCore/zdHashMap.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGUI/puiStateSequence2dEntry.h"

namespace ZendelGame
{
struct gcoGameEvent;
class puiStateSequence2d;

class puiStateSequence2dManager : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 90;

    puiStateSequence2dManager();
    ~puiStateSequence2dManager() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void advanceTransition(guiState* child) override;

    // The screen of a registered sequence, or null.
    puiStateSequence2d* findSequence(const char* name) const;
    // The sequence on screen jumps to the part after the sentences that
    // ended since it started.
    void skip();

    puiStateSequence2d* getCurrent() const { return m_current; }
    int32_t getEntryCount() const { return m_entryCount; }
    int32_t getSentencesEnded() const { return m_sentencesEnded; }

private:
    void onGameEvent(const gcoGameEvent& event, bool open);
    void play(const char* name);
    void buildRegistry(bool loadNow);
    void unregisterAll();

    puiStateSequence2d* m_current = nullptr;
    puiStateSequence2dEntry** m_entries = nullptr;
    int32_t m_entryCount = 0;
    CommonCore::zdHashMap<puiStateSequence2dEntry> m_registry;
    int32_t m_sentencesEnded = 0;
    guiChildStateQueue m_queue;
};
} // namespace ZendelGame
