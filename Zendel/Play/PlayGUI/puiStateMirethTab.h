#pragma once
// puiStateMirethTab: the base of the journal page's three tabs (quest log,
// diary, codex). A tab loads no scene of its own: its scene is its group
// inside the page's scene ("scn_quests", "scn_diary", "scn_codex"), handed
// over by the page when it loads, and it opens and closes at once. Each tab
// tells the page whether it holds entries the player has not read yet, so
// that the page can mark its tab buttons.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameBookMireth;

class puiStateMirethTab : public puiState
{
    GCO_DECLARE_CLASS()

public:
    // The flag set on the tab group when it loads (the page's scene draws it
    // only while the tab shows).
    static constexpr uint32_t kGroupFlag = 16384;

    puiStateMirethTab(const char* name, int32_t id, puiStateInGameBookMireth* page) : puiState(name, id), m_page(page)
    {
    }

    void updateOpening(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;

    // Whether the tab holds entries the player has not read.
    virtual bool hasNew() const = 0;

    // The page's scene and the tab's group inside it.
    void attach(Zendel::zdiGuiHandle bookScene, Zendel::zdiGuiHandle group);
    puiStateInGameBookMireth* getPage() const { return m_page; }
    Zendel::zdiGuiHandle getBookScene() const { return m_bookScene; }

protected:
    // Hides the group and marks it with the tab flag (the tabs' load).
    void prepareGroup();
    void showGroup(bool shown);
    // A control of the group, searched at any depth; 0 when missing.
    Zendel::zdiGuiHandle findInGroup(const char* name) const;
    // A control of the page's scene, searched at any depth.
    Zendel::zdiGuiHandle findInBook(const char* name) const;

    puiStateInGameBookMireth* m_page;
    Zendel::zdiGuiHandle m_bookScene = 0;
};
} // namespace ZendelGame
