/*
 * Fits a prompt's width to its text, with room for a key name when the input device is not a pad.
 * bind finds the controls and works out how far the key image grows, measure takes the margin, and
 * setText adds both to the width of the text line. setText relies on the results of the other two,
 * so it comes last.
 */
#include "Play/PlayGUI/puiStateInteractiveInteractionSlot.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
namespace
{
// Where the main text starts without a key, and after the key image.
constexpr float kTextX = 40.0f;
constexpr float kTextAfterKeyX = 48.0f;
// What of the key name the key image holds without growing.
constexpr float kKeyImagePadding = 22.0f;
constexpr int32_t kPadInput = 1;
} // namespace

void puiStateInteractiveInteractionSlot::bind(const char* controlName, Zendel::zdiGuiHandle container,
                                              const char16_t* keyText)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    setHandle(service->findControl(controlName, container));
    const Zendel::zdiGuiHandle content = service->getContentControl(getHandle());
    // Cleared first, since a slot bound again for a pad or without a key image must not keep the
    // earlier growth.
    m_keyWidth = 0.0f;
    m_label.setHandle(service->findControl("lab_interaction", content));
    const Zendel::zdiGuiHandle labelContent = service->getContentControl(m_label.getHandle());
    const Zendel::zdiGuiHandle mainText = service->findControlDeep("lab_main_text", labelContent);
    float position[3] = {0.0f, 0.0f, 0.0f};
    service->getPosition(mainText, position);
    position[0] = kTextX;
    if (service->getInputDevice() != kPadInput)
    {
        // The key part is optional: without it the text stays at its start.
        const Zendel::zdiGuiHandle group = service->findControlDeep("grp_input_button_pc", labelContent);
        const Zendel::zdiGuiHandle keyLabel = group ? service->findControl("lab_input_pc_button", group) : 0;
        const Zendel::zdiGuiHandle image =
            keyLabel ? service->findControlDeep("img_generic", service->getContentControl(keyLabel)) : 0;
        if (keyLabel)
        {
            service->setTextWide(keyLabel, keyText ? keyText : u"");
            if (image)
            {
                const float own = service->getBaseWidth(image);
                const float key = service->getTextLineWidth(keyLabel, 0);
                // The image never shrinks below its own width. With an own width of 30 and a key
                // name of 40 it becomes 30 + 40 - 22 = 48, so m_keyWidth is 18 and the text starts
                // at 66. A name of 20 leaves it at 30, with no growth and the text at 48.
                const float width = own + key - kKeyImagePadding > own ? own + key - kKeyImagePadding : own;
                service->setSize(image, width, service->getHeight(image));
                m_keyWidth = width - own;
                position[0] = kTextAfterKeyX + m_keyWidth;
            }
            if (m_keyWidth <= 0.0f)
                service->setVisual(keyLabel, "XuiVisual_pc_button");
        }
    }
    service->setPosition3(mainText, position);
    service->setVisible(getHandle(), false);
}

void puiStateInteractiveInteractionSlot::measure()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        m_margin = service->getWidth(service->getContentControl(getHandle())) - service->getWidth(m_label.getHandle());
}

void puiStateInteractiveInteractionSlot::setText(const char16_t* text)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    service->setTextWide(m_label.getHandle(), text ? text : u"");
    // The margin counts once for each side, and the key growth is added because it pushed the main
    // text right by the same amount.
    const float width = 2.0f * m_margin + service->getTextLineWidth(m_label.getHandle(), 0) + m_keyWidth;
    service->setSize(getHandle(), width, service->getHeight(getHandle()));
}
} // namespace ZendelGame
