// The settings profile across a restart of the module: the player changes a
// volume on the audio screen and saves; the module is destroyed and started
// again (ginDestroy, ginInit) on a machine whose platform reads the profile
// back from the storage, and the new game starts with the saved volume. A
// profile write that fails leaves the stored profile as it was.
#include "PlayGUI/GuiFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/ginGameInterface.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsAudio.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaMain.h"
#include "hostLibrarySource.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class SettingsRestartTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        // The sample libraries, compiled as the build compiles them.
        for (const auto& entry : std::filesystem::directory_iterator(ZENDEL_DATA_SOURCES))
        {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            ASSERT_TRUE(source.compile(text.str(), entry.path().filename().string(), file)) << source.error();
            host.libraries().addFile(entry.path().stem().string() + ".zlb", std::move(file));
        }
        // A returning player: the start-up picture calibration is done.
        pgmGameSettingsRecord profile;
        profile.firstStart = 0;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&profile);
        host.platform().setStoredSettings(user(), std::vector<uint8_t>(bytes, bytes + sizeof(profile)));
    }
    void TearDown() override
    {
        stopModule();
        GuiTest::TearDown();
    }
    Zendel::zdiUserId user() { return host.platform().getCurrentUser(); }

    // ginInit, the libraries, and frames until the start screen has led to
    // the main menu.
    void startModule()
    {
        pmaGameDataDLL* data = nullptr;
        game = ginInit(&host, &data);
        ASSERT_NE(game, nullptr);
        game->loadGameLibraries();
        for (int i = 0; i < 60 && screen() != 12; ++i)
            frame();
        ASSERT_EQ(screen(), 12);
    }
    void stopModule()
    {
        if (!game)
            return;
        ginDestroy();
        ginClose();
        Zendel::zdiSetZendelInterface(&host);
        game = nullptr;
    }
    void frame(int32_t command = 0)
    {
        host.beginInputFrame(nullptr, 0);
        if (command)
            host.input().setKeyState(command, true);
        host.advanceTime(0.1);
        gcoFrameData data;
        data.time = *host.getTime();
        data.durations[0] = data.durations[1] = 0.1f;
        game->update(&data);
        game->processSessionRequests(0);
        host.deliverPreview(*game, data);
        host.async().runPending();
    }
    int32_t screen()
    {
        puiStateTop* top = puiStateTop::getInstance();
        const guiState* shown = top ? top->getScreenQueue().current() : nullptr;
        return shown ? shown->getId() : 0;
    }
    // On the audio screen, as the options menu opens it: the master volume
    // down one step, saved and confirmed.
    void lowerMasterVolumeAndSave()
    {
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuSettingsAudio::kId, 0, 0);
        for (int i = 0; i < 8; ++i)
            frame();
        ASSERT_EQ(screen(), puiStateOutgameMenuSettingsAudio::kId);
        frame(56);
        frame(52);
        frame();
        ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
        for (int i = 0; i < 15; ++i)
            frame();
    }
    float masterVolume() { return pgmGameSettingsManager::getInstance()->getSettings().volumes[pgmVolumeMaster]; }
    float heardMaster()
    {
        float volume = -1.0f;
        for (const auto& call : host.volumeCalls())
            if (call.first == "master")
                volume = call.second;
        return volume;
    }
    // The machine starts again: the platform holds what the storage holds.
    void restart()
    {
        stopModule();
        host.saves().restoreProfile(user());
        ASSERT_NO_FATAL_FAILURE(startModule());
    }

    ginGameInterface* game = nullptr;
};

TEST_F(SettingsRestartTest, ASavedVolumeIsReadBackAfterARestartAndAFailedSaveKeepsTheStoredOne)
{
    ASSERT_NO_FATAL_FAILURE(startModule());
    EXPECT_FLOAT_EQ(masterVolume(), 1.0f);
    ASSERT_NO_FATAL_FAILURE(lowerMasterVolumeAndSave());
    ASSERT_FALSE(host.saves().savedProfile(user()).empty());

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_FLOAT_EQ(masterVolume(), 0.9f);
    EXPECT_FLOAT_EQ(heardMaster(), 0.9f) << "the restarted game applies the stored profile";

    // This time the profile cannot be written: the player is told, and the
    // next start still has the volume saved before.
    host.saves().failProfileSaves(2);
    ASSERT_NO_FATAL_FAILURE(lowerMasterVolumeAndSave());
    EXPECT_TRUE(puiStateTop::getInstance()->isMessageBoxOpen());
    EXPECT_FLOAT_EQ(masterVolume(), 0.8f) << "in force until the game stops";
    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_FLOAT_EQ(masterVolume(), 0.9f);
}
} // namespace
