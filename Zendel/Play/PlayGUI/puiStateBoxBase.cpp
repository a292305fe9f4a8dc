/*
 * Fills a box scene from one library message, found by the id kept at construction and looked up
 * again whenever its texts are needed. Loading comes first, because it finds the title and text
 * labels that the later steps write to. Texts and key labels are then written anew at each opening
 * and on certain host events, while the widening of two key labels is done once at load. Key names
 * are never stored here: controls receive tokens, and what the host makes of them is measured
 * where a size depends on it.
 */
#include "Play/PlayGUI/puiStateBoxBase.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateBoxBase::s_classDefinition;
const char* puiStateBoxBase::getRegisteredName() { return "puiStateBoxBase"; }
[[maybe_unused]] static const bool s_registeredPuiStateBoxBase = puiStateBoxBase::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateBoxBase), &puiStateBoxBase::getRegisteredName);

namespace
{
// The two labels sized to their key's name at load, and the PC labels.
constexpr const char* kSizedKeyLabels[][2] = {
    {"lab_key_switch_character", "@KEY(SWITCH_CHARACTER)"},
    {"lab_key_stealth", "@KEY(TOGGLE_STEALTH)"},
};
// The "_bis" entries repeat a token so that one binding can be shown in two places.
constexpr const char* kPcKeyLabels[][2] = {
    {"lab_key_switch_character", "@KEY(SWITCH_CHARACTER)"},
    {"lab_key_stealth", "@KEY(TOGGLE_STEALTH)"},
    {"lab_key_target_left", "@KEY(SWITCH_TARGET1)"},
    {"lab_key_target_right", "@KEY(SWITCH_TARGET2)"},
    {"lab_key_one", "@KEY(ACTION_BIND_1)"},
    {"lab_key_one_bis", "@KEY(ACTION_BIND_1)"},
    {"lab_key_five", "@KEY(ACTION_BIND_5)"},
    {"lab_key_five_bis", "@KEY(ACTION_BIND_5)"},
};
// A key's background keeps its authored width for names up to this wide.
constexpr float kKeyNameRoom = 22.0f;
constexpr uint32_t kTokenRoom = 1024;

// Widens byte by byte and cuts the text at 1023 characters to leave room for the terminator. The
// cast through unsigned char keeps bytes above 127 from being sign-extended into wrong code units.
void setWideAscii(Zendel::zdiGuiService& service, Zendel::zdiGuiHandle control, const char* text)
{
    char16_t wide[kTokenRoom];
    uint32_t i = 0;
    for (; text[i] && i + 1 < kTokenRoom; ++i)
        wide[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    wide[i] = 0;
    service.setTextWide(control, wide);
}
} // namespace

// A null message is accepted and leaves both names empty.
puiStateBoxBase::puiStateBoxBase(const pliInfoMessage* message, const char* name, int32_t id)
    : puiState(name, id), m_infoMessageName(message ? message->getId() : ""),
      m_sceneFile(message ? message->gui.get() : "")
{
}

// Finds the labels inside the content control of "ctrl_info_box", not directly in the scene. A
// derived class that overrides this must set both label handles itself, because load() writes
// texts right afterwards.
void puiStateBoxBase::loadBoxScene()
{
    Zendel::zdiGuiService* service = loadOwnScene(m_sceneFile.c_str());
    if (!service)
        return;
    const Zendel::zdiGuiHandle infoBox = service->findControl("ctrl_info_box", m_scene);
    // Both groups are optional in a scene, hence the checks before each lookup.
    if (service->hasControl("grp_external_textures", m_scene))
        service->setDisplayOrder(service->findControl("grp_external_textures", m_scene), 1);
    if (service->hasControl("grp_images", m_scene))
        service->setDisplayOrder(service->findControl("grp_images", m_scene), 2);
    m_infoBoxControl = service->getContentControl(infoBox);
    m_titleLabel.setHandle(service->findControl("lab_title", m_infoBoxControl));
    m_textLabel.setHandle(service->findControl("lab_text", m_infoBoxControl));
}

void puiStateBoxBase::load()
{
    loadBoxScene();
    setSceneInt(false);
    const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(m_infoMessageName.c_str());
    // An unknown message ends loading here, before guiState::load() and with the message type
    // unchanged.
    if (!message)
        return;
    setBoxTexts();
    m_messageType = static_cast<int32_t>(message->type);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
    {
        for (const auto& label : kSizedKeyLabels)
        {
            if (!service->hasControl(label[0], m_scene))
                continue;
            guiControlItem item(service->findControl(label[0], m_scene));
            setWideAscii(*service, item.getHandle(), label[1]);
            // Read back after the token was written, so the count below is of the text the service
            // returns for the control; null counts as length 0.
            const char16_t* resolved = service->getText(item.getHandle());
            uint32_t length = 0;
            while (resolved && resolved[length])
                ++length;
            // A name such as "SPACE" (5) keeps its width, while "CONTROL" (7) gets the wider
            // label.
            if (length < 7)
                continue;
            const float width = item.getWidth();
            // Doubles the width and moves the label left by half the growth: 40 becomes 80, moved
            // by -20. This belongs in load(), since repeating it at each opening would double the
            // width again.
            item.scaleSize(2.0f, 1.0f);
            item.moveBy(-(item.getWidth() - width) * 0.5f, 0.0f, 0.0f);
        }
        service->setDisplayOrder(m_scene, 2);
    }
    guiState::load();
}

void puiStateBoxBase::setBoxTexts()
{
    const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(m_infoMessageName.c_str());
    if (!message)
        return;
    if (puiIsPcMouseMode())
    {
        puiSetTextPcVariant(m_titleLabel, message->title.get());
        puiSetTextPcVariant(m_textLabel, message->description.get());
    }
    else
    {
        m_titleLabel.setText(message->title.get(), 0);
        m_textLabel.setText(message->description.get(), 0);
    }
}

// Derives the command from the control's own name: a child "key_target_left" of
// "grp_controls_plat" gets "@KEY(TARGET_LEFT)". Children without the "key_" prefix are skipped.
void puiStateBoxBase::bindKeyLabels()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const Zendel::zdiGuiHandle controls = service->findControlDeep("grp_controls_plat", m_scene);
    for (Zendel::zdiGuiHandle child = service->firstChild(controls); child; child = service->nextChild(child))
    {
        const char* name = service->getControlIdentifier(child);
        if (!name || name[0] != 'k' || name[1] != 'e' || name[2] != 'y' || name[3] != '_')
            continue;
        // Eight less than the token buffer, which leaves room for "@KEY(", ")" and the terminator
        // even with the longest command.
        char command[kTokenRoom - 8];
        uint32_t n = 0;
        for (const char* c = name + 4; *c && n + 1 < sizeof(command); ++c)
            command[n++] = (*c >= 'a' && *c <= 'z') ? static_cast<char>(*c - 'a' + 'A') : *c;
        command[n] = 0;
        char token[kTokenRoom];
        std::snprintf(token, sizeof(token), "@KEY(%s)", command);
        setWideAscii(*service, child, token);
        const Zendel::zdiGuiHandle image = service->findControlDeep("img_generic", service->getContentControl(child));
        if (!image)
            continue;
        // Measured after the token is set, and starting from the base width, not the current one,
        // so repeated calls do not add up. With a base of 30 and a text of 40 the width is 30 + 40
        // - 22 = 48; with a text of 20 it stays 30.
        const float textWidth = service->getTextLineWidth(child, 0);
        const float baseWidth = service->getBaseWidth(image);
        const float width =
            baseWidth > baseWidth + textWidth - kKeyNameRoom ? baseWidth : baseWidth + textWidth - kKeyNameRoom;
        service->setSize(image, width, service->getHeight(image));
        float position[3];
        service->getPosition(image, position);
        // Replaces x and keeps y and z. In the example of 48 against 30, x becomes -9, half the
        // growth to the left.
        position[0] = -(width - baseWidth) * 0.5f;
        service->setPosition3(image, position);
    }
    // The labels in the fixed list are refreshed only in PC mouse mode; the "key_" children above
    // are done in both modes.
    if (!puiIsPcMouseMode())
        return;
    for (const auto& label : kPcKeyLabels)
        if (service->hasControl(label[0], m_scene))
            setWideAscii(*service, service->findControl(label[0], m_scene), label[1]);
}

void puiStateBoxBase::startOpen()
{
    guiState::startOpen();
    setBoxTexts();
    bindKeyLabels();
}

void puiStateBoxBase::onMessage(const guiMessage& message)
{
    // param2 carries the event's address as a number, so it is checked before the cast. The base
    // class gets the message in either case.
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == 3 && (event->code == 9 || event->code == 10))
        {
            setBoxTexts();
            bindKeyLabels();
        }
    }
    puiState::onMessage(message);
}
} // namespace ZendelGame
