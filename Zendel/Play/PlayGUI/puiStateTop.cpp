#include "Play/PlayGUI/puiStateTop.h"

#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(puiStateTop, gcoGameObject, "StateTop", "PlayGUI\\puiStateTop", kFactoryLine,
                     "PlayGUI\\puiStateTop", kDestroyInstanceLine)

void puiStateTop::showLoadingScreen(bool show, const char* levelName)
{
    m_loadingShown = show;
    if (show && levelName)
        m_loadingLevel = levelName;
    else
        m_loadingLevel.destroy();
}

void puiStateTop::endGame()
{
    if (!Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCurrentWorld))
        return;
    showLoadingScreen(true, nullptr);
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->requestEndGame(nullptr);
}

bool puiStateTop::isMessageBoxOpen() const { return false; }

void puiStateTop::applyHostStatus(const void*) {}
} // namespace ZendelGame
