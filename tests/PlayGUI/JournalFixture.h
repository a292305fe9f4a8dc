#pragma once
// The journal page on the stand-in host: the in-game interface of
// InGameTest with the codex and diary libraries (the sample's unless a test
// gives its own) and a quest library, and the page placed under the in-game
// root where the book keeps it, loaded and ready to open.

#include "PlayGUI/InGameFixture.h"

#include <string>

namespace ZendelGame
{
class pgmGCoQuestController;
class pgmGCoCodexController;
class pgmGCoDiaryController;
class puiStateInGameBookMireth;
} // namespace ZendelGame

namespace ZendelTest
{
class JournalTest : public InGameTest
{
protected:
    // Compiles a library from source text and loads it.
    void loadLibraryText(const std::string& text, const std::string& name);
    // The sample libraries for whatever a test did not load itself.
    void loadSampleJournalLibraries();
    // Starts play and makes the page (the libraries are loaded first).
    void startJournal();
    void openJournal();
    void closeJournal();

    // A control of the shown scenes by name; 0 when none shows.
    Zendel::zdiGuiHandle shown(const std::string& name);
    // A control below a shown one.
    Zendel::zdiGuiHandle below(const std::string& parent, const std::string& name);
    std::string textOf(Zendel::zdiGuiHandle control);
    bool visible(Zendel::zdiGuiHandle control);
    bool enabled(Zendel::zdiGuiHandle control);

    ZendelGame::pgmGCoQuestController* quests() const;
    ZendelGame::pgmGCoCodexController* codex() const;
    ZendelGame::pgmGCoDiaryController* diary() const;

    ZendelGame::puiStateInGameBookMireth* page = nullptr;
    bool questsLoaded = false;
    bool codexLoaded = false;
    bool diaryLoaded = false;
};
} // namespace ZendelTest
