/*
 * Gives the journal's tabs their shared plumbing: both transitions finish on their first update,
 * and controls are looked up in the tab's group or the whole book scene. attach must come before
 * the other helpers, since without a scene handle they do nothing or return 0.
 */
#include "Play/PlayGUI/puiStateMirethTab.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateMirethTab::s_classDefinition;
const char* puiStateMirethTab::getRegisteredName() { return "puiStateMirethTab"; }
[[maybe_unused]] static const bool s_registeredPuiStateMirethTab = puiStateMirethTab::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateMirethTab), &puiStateMirethTab::getRegisteredName);

void puiStateMirethTab::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateMirethTab::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateMirethTab::attach(Zendel::zdiGuiHandle bookScene, Zendel::zdiGuiHandle group)
{
    // Both handles are only stored here; m_scene is the group, so showing or hiding it affects
    // this tab alone.
    m_bookScene = bookScene;
    m_scene = group;
}

void puiStateMirethTab::prepareGroup()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    // The group starts hidden, and stays so until showGroup is called with true.
    service->setVisible(m_scene, false);
    service->setFlags(m_scene, kGroupFlag, 1, 1);
}

void puiStateMirethTab::showGroup(bool shown)
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->setVisible(m_scene, shown);
}

Zendel::zdiGuiHandle puiStateMirethTab::findInGroup(const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && m_scene ? service->findControlDeep(name, m_scene) : 0;
}

Zendel::zdiGuiHandle puiStateMirethTab::findInBook(const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && m_bookScene ? service->findControlDeep(name, m_bookScene) : 0;
}
} // namespace ZendelGame
