#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <string>

using namespace ZendelGame;

namespace ZendelTest
{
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
        if (command && i == 0)
            host.input().setKeyState(command, true);
        host.advanceTime(0.1);
        gcoFrameData data;
        data.time = *host.getTime();
        data.durations[0] = data.durations[1] = 0.1f;
        if (puiGuiManager* manager = puiGuiManager::getInstance())
            manager->update(&data);
        host.async().runPending();
    }
}
} // namespace ZendelTest
