/*
 * Builds, steps and removes the interface for the GUI tests through shared instances: the message
 * pool, the top state and the GUI manager. Scenes and texts are loaded first, then the instances
 * are made, then the manager opens the tree and frames drive it. The derived fixtures put the
 * settings and session managers around this sequence and take them down in an order of their own
 * before the base teardown, which calls destroyInterface again.
 */
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateOptions.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace ZendelTest
{
// Keeps the low byte of each unit, so only text within 8 bits comes through intact; null gives an
// empty string.
std::string narrowText(const char16_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out.push_back(static_cast<char>(*text));
    return out;
}

void GuiTest::TearDown()
{
    destroyInterface();
    HostTest::TearDown();
}

void GuiTest::loadInterfaceData()
{
    host.gui().setFolder(ZENDEL_GUI_SOURCES);
    std::string why;
    ASSERT_TRUE(host.localization().loadFile(std::string(ZENDEL_TEXT_SOURCES) + "/english.json", why)) << why;
}

void GuiTest::createInterface(guiStateTop* top, bool withManager)
{
    guiMessagesPool::setInstance(guiMessagesPool::create());
    guiStateTop::setInstance(top ? top : puiStateTop::create());
    if (withManager)
        puiGuiManager::setInstance(puiGuiManager::create());
}

void GuiTest::openInterface()
{
    puiGuiManager* manager = puiGuiManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->loadInterface();
    manager->openInterface();
}

void GuiTest::destroyInterface()
{
    puiGuiManager::destroyInstance();
    guiStateTop::destroyInstance();
    guiMessagesPool::destroyInstance();
    host.async().runPending();
}

void GuiTest::frames(int count, int32_t command)
{
    for (int i = 0; i < count; ++i)
    {
        host.beginInputFrame(nullptr, 0);
        // 0 means no command, and the key goes down in the first frame alone, however many are
        // run.
        if (command && i == 0)
            host.input().setKeyState(command, true);
        host.advanceTime(0.1);
        gcoFrameData data;
        data.time = *host.getTime();
        // Both steps equal the 0.1 s by which the host's clock has just moved, so durations and
        // time agree.
        data.durations[0] = data.durations[1] = 0.1f;
        if (puiGuiManager* manager = puiGuiManager::getInstance())
            manager->update(&data);
        host.async().runPending();
    }
}

void SaveScreenTest::TearDown()
{
    pmaSessionManager::destroyInstance();
    destroyInterface();
    pgmGameSettingsManager::destroyInstance();
    GuiTest::TearDown();
}

void SaveScreenTest::startInterface()
{
    // A failed ASSERT only leaves the function that holds it; the wrapper makes this method stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
    pgmGameSettingsManager::setInstance(pgmGameSettingsManager::create());
    pmaSessionManager::setInstance(pmaSessionManager::create());
    createInterface();
    ASSERT_NO_FATAL_FAILURE(openInterface());
    frames(12);
    top = puiStateTop::getInstance();
}

void SettingsScreenTest::SetUp()
{
    GuiTest::SetUp();
    settings = static_cast<pgmGameSettingsManager*>(pgmGameSettingsManager::create());
    ASSERT_NE(settings, nullptr);
    pgmGameSettingsManager::setInstance(settings);
}

void SettingsScreenTest::TearDown()
{
    // The interface goes while the settings manager still exists, the reverse of the order in
    // which they were made.
    destroyInterface();
    pgmGameSettingsManager::destroyInstance();
    GuiTest::TearDown();
}

void SettingsScreenTest::openSettingsInterface(const char* menuName)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&profile);
    // The profile's bytes are copied here, so a test must fill in profile before this call; later
    // changes to it don't reach the stored settings.
    host.platform().setStoredSettings(host.platform().getCurrentUser(),
                                      std::vector<uint8_t>(bytes, bytes + sizeof(profile)));
    ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
    createInterface();
    top = puiStateTop::getInstance();
    ASSERT_NE(top, nullptr);
    top->addChild(CommonCore::create<InstantScreen>("Test\\probe", 1, puiStateOptions::kHelpOptionsMenu, menuName));
    ASSERT_NO_FATAL_FAILURE(openInterface());
}
} // namespace ZendelTest
