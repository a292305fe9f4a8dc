// The autosave screens on the stand-in host's storage device: an autosave
// handed to the session manager, a quicksave refused while the game cannot
// be saved, the prologue never autosaved after its load, and a full device
// asking whether to choose a device again (the autosave then retried) or to
// go on without autosaving (later failures then silent).
#include "PlayGUI/GuiFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateAutosave.h"
#include "Play/PlayGUI/puiStateAutosaveFailed.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <string>

using namespace ZendelGame;

namespace
{
class AutosaveTest : public ZendelTest::SaveScreenTest
{
protected:
    void SetUp() override
    {
        SaveScreenTest::SetUp();
        host.gui().setPlatform(1);
        ASSERT_NO_FATAL_FAILURE(startInterface());
        autosave = gcoInstanceAs<puiStateAutosave>(top->findDirectChildById(puiStateAutosave::kId));
        failed = gcoInstanceAs<puiStateAutosaveFailed>(top->findDirectChildById(puiStateAutosaveFailed::kId));
        ASSERT_TRUE(autosave && failed);
    }
    void ask(int32_t kind)
    {
        guiMessagesPool::getInstance()->postMessage(puiStateAutosave::kId, kind, 0, 0, 0);
        frames(2);
    }
    std::string shown(const char* name)
    {
        const Zendel::zdiGuiHandle control = host.gui().findShown(name);
        return control && host.gui().isVisible(control) ? ZendelTest::narrowText(host.gui().getText(control))
                                                        : "<hidden>";
    }
    bool savesQueued() { return !pmaSessionManager::getInstance()->getSaveStack().isEmpty(); }
    puiStateAutosave* autosave = nullptr;
    puiStateAutosaveFailed* failed = nullptr;
};

TEST_F(AutosaveTest, AnAutosaveIsHandedToTheSessionManagerOnceAtATime)
{
    ask(puiStateAutosave::kAutosaveKind);
    EXPECT_TRUE(autosave->isOpen());
    EXPECT_EQ(autosave->getPhase(), 2);
    EXPECT_TRUE(savesQueued());
    EXPECT_EQ(host.gui().topScene(), "gui_ingame_autosave.gui") << "a console shows the indicator";
    // A second request while one runs is ignored.
    ask(puiStateAutosave::kAutosaveKind);
    EXPECT_EQ(autosave->getSaveKind(), puiStateAutosave::Autosave);
    EXPECT_EQ(autosave->getPhase() >= 2, true);
}

TEST_F(AutosaveTest, NothingIsSavedWhenAutosavesAreOffOrInThePrologue)
{
    pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionAutosave] = 0;
    ask(puiStateAutosave::kAutosaveKind);
    frames(2);
    EXPECT_FALSE(autosave->isOpen());
    EXPECT_FALSE(savesQueued());
    pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionAutosave] = 1;
    ZendelHost::World& prologue = host.scene().createWorld("lvl00_csintro");
    host.scene().setCurrentWorld(&prologue);
    for (int32_t kind : {puiStateAutosave::kDelayedAutosaveKind, puiStateAutosave::kRetriedAutosaveKind})
    {
        ask(kind);
        EXPECT_FALSE(autosave->isOpen()) << kind;
    }
    EXPECT_FALSE(savesQueued());
    host.scene().setCurrentWorld(nullptr);
}

TEST_F(AutosaveTest, AQuicksaveOutsideAGameIsRefusedWithItsText)
{
    ask(puiStateAutosave::kQuicksaveKind);
    EXPECT_EQ(shown("lab_ingame_save_saving"), "You cannot save now.");
    EXPECT_FALSE(savesQueued());
    frames(20);
    EXPECT_FALSE(autosave->isOpen()) << "closed after the indicator and a second";
}

TEST_F(AutosaveTest, AFullDeviceAsksToChooseADeviceOrToGoOnWithoutAutosaving)
{
    host.saves().setDeviceCapacity(0);
    ask(puiStateAutosave::kAutosaveKind);
    frames(4);
    EXPECT_TRUE(failed->isOpen());
    EXPECT_TRUE(host.autosaveDisabled());
    EXPECT_EQ(shown("lab_message_box_text"),
              "The storage device is full. Choose a storage device to save to, or go on without autosaving?");
    // Go on without autosaving: later failures say nothing.
    ASSERT_TRUE(host.gui().click("but_message_box_button_cancel"));
    frames(6);
    EXPECT_FALSE(failed->isOpen());
    EXPECT_TRUE(pgmGameSettingsManager::getInstance()->isAutosaveFailureIgnored());
    ask(puiStateAutosave::kAutosaveKind);
    frames(4);
    EXPECT_FALSE(failed->isOpen());
    EXPECT_FALSE(savesQueued());

    // Choosing a device again reports failures again; with room the autosave is retried.
    pgmGameSettingsManager::getInstance()->setAutosaveFailureIgnored(false);
    ask(puiStateAutosave::kAutosaveKind);
    frames(4);
    ASSERT_TRUE(failed->isOpen());
    host.saves().setDeviceCapacity(64);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(10);
    EXPECT_FALSE(failed->isOpen());
    EXPECT_FALSE(host.autosaveDisabled());
    EXPECT_TRUE(savesQueued()) << "the autosave retried";
}
} // namespace
