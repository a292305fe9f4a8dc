/*
 * Holds two child pages, an item list and a craft page, and shows them one at a time through a
 * child queue. Opening the page or receiving one of two messages asks for a switch with navigate,
 * and updateOpen then advances the queue. Calls from the book, such as the character index or the
 * new marks, are passed on to the list and do nothing until load has created it.
 */
#include "Play/PlayGUI/puiStateInGameBookInventoryMain.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGUI/puiStateInGameBookCraft.h"
#include "Play/PlayGUI/puiStateInGameBookInventory.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookInventoryMain::s_classDefinition;
const char* puiStateInGameBookInventoryMain::getRegisteredName() { return "puiStateInGameBookInventoryMain"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookInventoryMain =
    puiStateInGameBookInventoryMain::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookInventoryMain),
        &puiStateInGameBookInventoryMain::getRegisteredName);

namespace
{
constexpr const char* kStateInGameBookInventoryMainSource = "PlayGUI\\puiStateInGameBookInventoryMain";
constexpr uint32_t kStateInGameBookInventoryMainChildLine = 25;
} // namespace

puiStateInGameBookInventoryMain::puiStateInGameBookInventoryMain()
    : puiStateInGameBookPage("puiStateInGameBookInventoryMain", kId)
{
}

puiStateInGameBookInventoryMain::~puiStateInGameBookInventoryMain() = default;

void puiStateInGameBookInventoryMain::load()
{
    // A repeated load finds the children and creates no second pair, so the two page pointers stay
    // valid.
    if (getChildren().isEmpty())
    {
        m_inventoryPage = CommonCore::create<puiStateInGameBookInventory>(kStateInGameBookInventoryMainSource,
                                                                          kStateInGameBookInventoryMainChildLine);
        m_craftPage = CommonCore::create<puiStateInGameBookCraft>(kStateInGameBookInventoryMainSource,
                                                                  kStateInGameBookInventoryMainChildLine);
        if (m_inventoryPage)
            addChild(m_inventoryPage);
        if (m_craftPage)
            addChild(m_craftPage);
    }
    guiState::load();
}

void puiStateInGameBookInventoryMain::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    // param2 carries the address of a puiSInventoryItem, so the record must still exist when the
    // message is handled. A request that arrives when the list is not open is ignored.
    if (message.kind == puiStateInGameBookInventory::kOpenCraft && message.param2 && m_inventoryPage &&
        m_inventoryPage->isOpen() && m_craftPage)
    {
        // The entry is handed over before the navigation, so the craft page has its item by the
        // time it opens.
        m_craftPage->setItem(reinterpret_cast<const puiSInventoryItem*>(message.param2)->entry);
        navigate(m_childQueue, puiStateInGameBookCraft::kId);
    }
    else if (message.kind == kBackToList && m_inventoryPage)
    {
        // Set before the navigation, because the list needs the request when it opens again.
        m_inventoryPage->setKeepScroll();
        navigate(m_childQueue, puiStateInGameBookInventory::kId);
    }
}

void puiStateInGameBookInventoryMain::startOpen()
{
    guiState::startOpen();
    navigate(m_childQueue, puiStateInGameBookInventory::kId);
}

void puiStateInGameBookInventoryMain::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    m_childQueue.update();
}

void puiStateInGameBookInventoryMain::startClose() { puiState::startClose(); }

void puiStateInGameBookInventoryMain::onClosed()
{
    m_childQueue.clear(false);
    puiState::onClosed();
}

void puiStateInGameBookInventoryMain::setCharacterIndex(int32_t index)
{
    if (m_inventoryPage)
        m_inventoryPage->setCharacterIndex(index);
}

bool puiStateInGameBookInventoryMain::hasNewItems() const { return m_inventoryPage && m_inventoryPage->hasNewItems(); }

void puiStateInGameBookInventoryMain::updateNewMarks()
{
    if (!m_inventoryPage)
        return;
    // The ownership pass runs first, so the category marks are recomputed from its result.
    m_inventoryPage->markOwnedByParty();
    m_inventoryPage->recomputeCategoryNewMarks();
}
} // namespace ZendelGame
