/*
 * Turns the opening and closing of a page that has nothing of its own to show into messages to the
 * in-game root. With nothing to animate, both transitions move on at their first update.
 */
#include "Play/PlayGUI/puiStateInGameMapPage.h"

#include "Game/GameGUI/guiMessagesPool.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameMapPage::s_classDefinition;
const char* puiStateInGameMapPage::getRegisteredName() { return "puiStateInGameMapPage"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameMapPage =
    puiStateInGameMapPage::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateInGameMapPage),
                                                          &puiStateInGameMapPage::getRegisteredName);

// Goes straight to guiState's load, so nothing that puiState's own load may add is run for this
// page.
void puiStateInGameMapPage::load() { guiState::load(); }

void puiStateInGameMapPage::startOpen()
{
    puiState::startOpen();
    // The first argument carries the mode: 1 for quick, 0 for the book. Without a message pool the
    // page still opens, but no map is requested.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kInGameRoot, kOpenMap, m_quick ? 1 : 0, 0, 0);
}

void puiStateInGameMapPage::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameMapPage::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateInGameMapPage::startClose()
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kInGameRoot, kCloseMap, 0, 0, 0);
    puiState::startClose();
}

void puiStateInGameMapPage::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

// The map manager takes the map's input itself.
void puiStateInGameMapPage::onInput(const gcoFrameData*) {}

void puiStateInGameMapPage::onControlActivated(int32_t) {}
} // namespace ZendelGame
