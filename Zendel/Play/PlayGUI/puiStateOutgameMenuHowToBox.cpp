/*
 * Shows one library message as a page inside a host screen that handles the input. load() restyles
 * the box and turns its scene input off; startOpen() finds the message by name and writes the
 * description. The box's own title label is hidden but still in use: getTitleText() sends the
 * title key through it and reads the resulting text back for the host.
 */
#include "Play/PlayGUI/puiStateOutgameMenuHowToBox.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuHowToBox::s_classDefinition;
const char* puiStateOutgameMenuHowToBox::getRegisteredName() { return "puiStateOutgameMenuHowToBox"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuHowToBox =
    puiStateOutgameMenuHowToBox::s_classDefinition.initAbstract(&puiStateBoxBase::s_classDefinition,
                                                                sizeof(puiStateOutgameMenuHowToBox),
                                                                &puiStateOutgameMenuHowToBox::getRegisteredName);

namespace
{
constexpr uint32_t kSceneDisplayFlagA = 0x10;
constexpr uint32_t kSceneDisplayFlagB = 0x20;
} // namespace

puiStateOutgameMenuHowToBox::puiStateOutgameMenuHowToBox(const pliInfoMessage* message)
    : puiStateBoxBase(message, "puiStateOutgameMenuHowToBox", kId)
{
}

void puiStateOutgameMenuHowToBox::load()
{
    puiStateBoxBase::load();
    Zendel::zdiGuiService* service = guiGuiService();
    // The base load can leave m_scene empty, and the calls below need it.
    if (!service || !m_scene)
        return;
    service->setVisual(service->findControl("ctrl_info_box", m_scene), "XuiScene_tutorial_how_to");
    // The manual takes the input; the page only shows.
    service->setSceneInput(m_scene, 0);
    service->setFlags(m_scene, kSceneDisplayFlagA, 1, 1);
    service->setFlags(m_scene, kSceneDisplayFlagB, 1, 1);
}

void puiStateOutgameMenuHowToBox::startOpen()
{
    puiStateBoxBase::startOpen();
    // Paired with setSceneInt(false) in onClosed().
    setSceneInt(true);
    // The message is looked up by name at each opening. If it is not found, the title label and
    // the text stay as the base class left them.
    const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(getInfoMessageName());
    if (!message)
        return;
    // The title stands in the manual's header, not in the box.
    if (m_titleLabel.isValid())
        m_titleLabel.setVisible(false);
    if (puiIsPcMouseMode())
        puiSetTextPcVariant(m_textLabel, message->description.get());
    else
        m_textLabel.setText(message->description.get(), 0);
    m_messageType = static_cast<int32_t>(message->type);
}

// Never returns null: a missing service, label or text gives an empty string. If the message is
// not found, the text already in the label is returned. The pointer comes from the service and the
// next call writes the same label again, so use it at once.
const char16_t* puiStateOutgameMenuHowToBox::getTitleText()
{
    Zendel::zdiGuiService* service = guiGuiService();
    const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(getInfoMessageName());
    if (!service || !m_titleLabel.isValid())
        return u"";
    if (message)
    {
        if (puiIsPcMouseMode())
            puiSetTextPcVariant(m_titleLabel, message->title.get());
        else
            m_titleLabel.setText(message->title.get(), 0);
    }
    const char16_t* text = service->getText(m_titleLabel.getHandle());
    return text ? text : u"";
}

void puiStateOutgameMenuHowToBox::updateOpening(const gcoFrameData*)
{
    // The page stays in its opening phase until its resource requests are done.
    if (isResourceRequestIdle())
        nextTransitionPhase();
}

void puiStateOutgameMenuHowToBox::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateOutgameMenuHowToBox::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuHowToBox::onClosed()
{
    setSceneInt(false);
    puiState::onClosed();
}
} // namespace ZendelGame
