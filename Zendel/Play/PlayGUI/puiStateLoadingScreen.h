#pragma once
// puiStateLoadingScreen: the screen over level loads and the return to the
// main menu (id 2, "gui_loading_screen.gui"). It shows one picture of the
// level (or the default one), the level's name, hints that rotate after a
// while, a waiting animation and, at the first loading of a run on a
// console, a warning about autosaves. It takes its own mixer state while
// open. The top state opens and closes it (puiStateTop::showLoadingScreen);
// for a return to the main menu it closes itself once the game has ended and
// the next screen's resources are in, then posts the message it was given.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiDynamicResource.h"
#include "Game/GameGUI/guiMessage.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateLoadingScreen : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 2;
    static constexpr const char* kSceneFile = "gui_loading_screen.gui";
    static constexpr int32_t kChosenHintCount = 10;
    static constexpr uint32_t kHintKeyRoom = 48;
    // Characters of an artwork's file name kept from the screen's load (the
    // name is written in a 96-character buffer).
    static constexpr uint32_t kArtworkNameRoom = 96;

    puiStateLoadingScreen();
    ~puiStateLoadingScreen() override;

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void resetScreen() override;

    // The level whose name and picture are shown (its extension is dropped;
    // null or empty shows none).
    void setLevelName(const char* levelName);
    const char* getLevelName() const { return m_levelName.c_str() ? m_levelName.c_str() : ""; }
    // Once set, stays set until the screen has closed.
    void setAutoClose(bool autoClose);
    // Kept unless a message is stored already.
    void setCloseMessage(const guiMessage& message);
    // Only for an automatic close that has not started and has no id yet.
    void setBackgroundToLoad(int32_t stateId);
    // Handed to the session manager's end-of-game request.
    bool* getEndDoneFlag() { return &m_endDone; }

    // --- read by tests and the runner
    bool isAutoClose() const { return m_autoClose; }
    int32_t getArtworkStep() const { return m_artworkStep; }
    bool areArtworksEnabled() const { return m_artworksEnabled; }
    int32_t getHintCount() const { return m_hintCount; }
    const char* getChosenHint(int32_t index) const;
    bool isHintShown() const { return m_hintShown; }
    bool isWarningShown() const { return m_warningShown; }
    float getHintTime() const { return m_hintTime; }
    // The autosave warning appears at the first loading screen of a run only.
    static void setAutosaveWarningPending(bool pending) { s_autosaveWarningPending = pending; }

private:
    void collectHints();
    void layoutTitle();
    void runArtworkStep(const gcoFrameData* frame);
    void updateHints(const gcoFrameData* frame, double elapsed);
    double hostTime() const;

    float m_minOpenTime = 0.0f;
    float m_maxOpenTime = 0.0f;
    double m_openTime = 0.0;
    int32_t m_closeStep = 0;
    bool m_autoClose = false;
    bool m_endDone = false;
    uint32_t m_backgroundResources = 0;
    int32_t m_backgroundId = 0;
    int32_t m_loadingBackgroundId = 0;
    int32_t m_artworkStep = 0;
    int32_t m_currentArtwork = 0;
    int32_t m_nextArtwork = 0;
    float m_artworkWait = 0.0f;
    bool m_artworksEnabled = false;
    guiDynamicResource m_artworks[2];
    Zendel::zdiGuiHandle m_artworkGroup = 0;
    guiMessage m_closeMessage;
    Zendel::zdiGuiHandle m_titleScene = 0;
    Zendel::zdiGuiHandle m_titleLabel = 0;
    CommonCore::zdString m_levelName;
    Zendel::zdiGuiHandle m_hintScene = 0;
    Zendel::zdiGuiHandle m_hintLabel = 0;
    // The hints the host has texts for are numbered from 0: their keys are
    // written out, the chosen ones in place.
    int32_t m_hintCount = 0;
    char m_chosenHints[kChosenHintCount][kHintKeyRoom] = {};
    int32_t m_hintIndex = 0;
    float m_hintTime = 0.0f;
    bool m_hintsEnabled = true;
    bool m_hintShown = false;
    bool m_iconShown = false;
    Zendel::zdiGuiHandle m_warningScene = 0;
    bool m_warningShown = false;
    Zendel::zdiGuiHandle m_loadingIcon = 0;
    Zendel::zdiGuiHandle m_loadingAnimation = 0;
    Zendel::zdiGuiHandle m_savingAnimation = 0;

    static bool s_autosaveWarningPending;
};
} // namespace ZendelGame
