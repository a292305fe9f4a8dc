/*
 * Shows a tutorial message in its own box, a child of the tutorial manager. createState has to
 * come before show, because show and hide skip the box when none exists and then only the base
 * class acts.
 */
#include "Play/PlayGUI/puiTutoStackable_InfoBox.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGUI/puiStateTutorialInfoBox.h"
#include "Play/PlayGUI/puiStateTutorialInfoBoxManager.h"

namespace ZendelGame
{
namespace
{
constexpr uint32_t kBoxLine = 20;
} // namespace

void puiTutoStackable_InfoBox::createState(puiStateTutorialInfoBoxManager& manager, bool loadNow)
{
    if (m_box)
        return;
    m_box = CommonCore::create<puiStateTutorialInfoBox>("PlayGUI\\puiTutoStackable_InfoBox", kBoxLine, getMessage());
    if (!m_box)
        return;
    manager.addChild(m_box);
    if (loadNow)
        m_box->load();
}

void puiTutoStackable_InfoBox::destroyState(puiStateTutorialInfoBoxManager& manager)
{
    if (!m_box)
        return;
    // Detached first, so that the manager does not keep a freed child.
    manager.removeChild(m_box);
    m_box->destroy(gcoGameObject::kDestroyFree);
    m_box = nullptr;
}

void puiTutoStackable_InfoBox::show()
{
    puiTutoStackable::show();
    if (m_box)
        m_box->open();
}

void puiTutoStackable_InfoBox::hide(bool done)
{
    puiTutoStackable::hide(done);
    // A box already closing gets no second request.
    if (m_box && m_box->isOpen() && !m_box->isClosing())
        m_box->requestClose();
}
} // namespace ZendelGame
