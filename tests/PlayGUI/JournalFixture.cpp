/*
 * Runs one journal page under the in-game root and gives tests lookups for its controls and for
 * the quest, codex and diary controllers. Libraries are loaded first, then startJournal starts
 * play and puts its own page in the tree, and openJournal and closeJournal take the page through
 * its phases. A control that isn't found is handle 0, which the text, visibility and enabled
 * checks accept.
 */
#include "PlayGUI/JournalFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "hostLibrarySource.h"

using namespace ZendelGame;

namespace ZendelTest
{
// Hides InGameTest's method of the same name; loadSampleLibrary still calls the InGameTest one.
void JournalTest::loadLibraryText(const std::string& text, const std::string& name)
{
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    ASSERT_TRUE(source.compile(text, name, file)) << source.error();
    ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
}

void JournalTest::loadSampleJournalLibraries()
{
    // loadLibraryText doesn't set these flags, so a test that loads its own library sets the
    // matching one itself. With codexLoaded true, only quests and diary are loaded here.
    if (!questsLoaded)
    {
        ASSERT_NO_FATAL_FAILURE(loadSampleLibrary("library_quests.json"));
    }
    if (!codexLoaded)
    {
        ASSERT_NO_FATAL_FAILURE(loadSampleLibrary("library_codex.json"));
    }
    if (!diaryLoaded)
    {
        ASSERT_NO_FATAL_FAILURE(loadSampleLibrary("library_diary.json"));
    }
    questsLoaded = codexLoaded = diaryLoaded = true;
}

void JournalTest::startJournal()
{
    ASSERT_NO_FATAL_FAILURE(startPlay());
    // The book holds a journal page of its own; the tests drive one placed
    // under the root instead, so the book's goes (one state per id, so that
    // the messages to the journal reach the page under test).
    if (guiState* bookPage = root->findChildById(puiStateInGameBookMireth::kId))
    {
        // Taken off its parent before it is destroyed, so that the tree keeps no pointer to it.
        bookPage->getParent()->removeChild(bookPage);
        bookPage->destroy(gcoGameObject::kDestroyFree);
    }
    page = CommonCore::create<puiStateInGameBookMireth>("Test\\journal", 1);
    ASSERT_NE(page, nullptr);
    root->addChild(page);
    // startPlay has already loaded the tree, so a page added afterwards has to be loaded by hand.
    page->load();
}

void JournalTest::openJournal()
{
    page->open();
    frames(2);
    ASSERT_TRUE(page->isMain());
}

void JournalTest::closeJournal()
{
    page->requestClose();
    frames(3);
    ASSERT_FALSE(page->isOpen());
}

Zendel::zdiGuiHandle JournalTest::shown(const std::string& name) { return host.gui().findShown(name); }

Zendel::zdiGuiHandle JournalTest::below(const std::string& parent, const std::string& name)
{
    const Zendel::zdiGuiHandle above = shown(parent);
    return above ? host.gui().findControlDeep(name.c_str(), above) : 0;
}

std::string JournalTest::textOf(Zendel::zdiGuiHandle control)
{
    // The marker tells a missing control from one whose text is empty.
    return control ? narrowText(host.gui().getText(control)) : "<none>";
}

bool JournalTest::visible(Zendel::zdiGuiHandle control) { return control && host.gui().isVisible(control); }

bool JournalTest::enabled(Zendel::zdiGuiHandle control) { return control && guiControlItem(control).isEnabled(); }

pgmGCoQuestController* JournalTest::quests() const { return gameState->getQuestController(); }

pgmGCoCodexController* JournalTest::codex() const { return gameState->getCodexController(); }

pgmGCoDiaryController* JournalTest::diary() const { return gameState->getDiaryController(); }
} // namespace ZendelTest
