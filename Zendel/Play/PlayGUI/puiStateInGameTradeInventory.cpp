/*
 * Lists the goods of a trader or of the party with their prices and carries out each trade one
 * unit at a time. Choosing a row goes through askConfirmation, which stores a copy of the record
 * and the id of the message box. When the answer with that id arrives, onMessage calls buy or sell
 * according to the mode. Both check everything they can beforehand, then compare item counts to
 * see whether the goods really moved. Focusing a piece of equipment also tries it on the preview
 * through the session equipment.
 */
#include "Play/PlayGUI/puiStateInGameTradeInventory.h"

#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateCharacterPreview.h"
#include "Play/PlayGUI/puiStateInGameBookPlayerInfo.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameTradeInventory::s_classDefinition;
const char* puiStateInGameTradeInventory::getRegisteredName() { return "puiStateInGameTradeInventory"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameTradeInventory =
    puiStateInGameTradeInventory::s_classDefinition.initAbstract(&puiStateInventory::s_classDefinition,
                                                                 sizeof(puiStateInGameTradeInventory),
                                                                 &puiStateInGameTradeInventory::getRegisteredName);

namespace
{
constexpr int32_t kTradeScreen = 40;
constexpr int32_t kStateInGameTradeInventoryPreview = 48;
constexpr int32_t kStateInGameTradeInventoryOkOnlyLayout = 1;
constexpr int32_t kStateInGameTradeInventoryOkCancelLayout = 2;
constexpr int32_t kStateInGameTradeInventoryAnswerOk = 1;
constexpr int32_t kStateInGameTradeInventoryMessageBoxAnswer = 97;
constexpr int32_t kStateInGameTradeInventoryInputEvent = 3;
constexpr int32_t kStateInGameTradeInventoryDeviceChanged = 9;
constexpr int32_t kStateInGameTradeInventoryDeviceLost = 10;

// Callers treat null as an item that cannot be worn.
const pliEquipmentItemDesc* tradeEquipmentOf(const pgmItemKey& key)
{
    return pliEquipmentItemDesc::fromItem(key.getBaseItem());
}

// The price as a box line shows it: the amount and the gold icon.
// A price with the currency's icon, composed on the caller's stack.
void composePrice(puiComposedText& text, uint32_t price)
{
    text.addInt(static_cast<int>(price));
    text.add(u"@ICONE(img_icon_fluid)");
}

// What a purchase of the item gives: its on-buy result when that names an
// item and a count, else one unit of the item itself.
pgmInventoryEntry purchaseResult(const pgmInventoryEntry& bought)
{
    // One purchase takes one unit from the trader but may deliver something else: an on-buy result
    // with count 5 puts five of the named item in the party's inventory for the one price. A
    // missing result, a count of 0 or an item that does not resolve falls through to the plain
    // unit.
    const pliItemDesc* item = bought.getBaseItem();
    const pliItemTradeSettings* trade = item ? item->tradeSettings.get() : nullptr;
    const pliItemOnBuyItemResult* result = trade ? trade->onBuyItemResult.get() : nullptr;
    if (result && result->count != 0 && result->id.get())
    {
        const pgmItemKey key(result->id.get());
        if (key.isResolved())
            return pgmInventoryEntry(key, static_cast<int32_t>(result->count), true);
    }
    // The copied entry carries the count of the trader's whole stack, so it is cut to one; a stack
    // of 10 would otherwise arrive complete.
    pgmInventoryEntry unit(bought);
    unit.count = 1;
    unit.isNew = true;
    return unit;
}
} // namespace

puiStateInGameTradeInventory::puiStateInGameTradeInventory()
    : puiStateInventory("puiStateInGameTradeInventory", kId, "puiStateInGameTradeInventorySlots", kSlotsId)
{
}

void puiStateInGameTradeInventory::load()
{
    // The trader's name keeps this room from here on.
    m_traderName.reserve(kNameRoom);
    puiStateInventory::load();
}

void puiStateInGameTradeInventory::resetScreen()
{
    puiStateInventory::resetScreen();
    // With the name gone findTraderInventory returns null, and buy and sell refuse until a new
    // trader is set.
    m_traderName.clear(); // keeps its room
}

bool puiStateInGameTradeInventory::canRecycle(int32_t index) const
{
    return m_mode == kSellMode && puiStateInventory::canRecycle(index);
}

// Fixes the price at the moment the record is built. The confirmation box, buy and sell all use
// this stored price and do not work it out again.
void puiStateInGameTradeInventory::buildTradeRecord(const pgmInventoryEntry& entry, puiSInventoryItem& out) const
{
    const pliItemDesc* item = entry.getBaseItem();
    out.entry = entry;
    const char* key = item ? pliItemDesc::getPublicNameKey(item) : nullptr;
    // A missing and an empty name key both become null, leaving one case to test for.
    out.nameKey = key && key[0] ? key : nullptr;
    out.price = 0;
    out.tradable = 1;
    if (m_mode == kSellMode)
    {
        // When selling, an unsellable item keeps price 0, and a price of 0 marks the record as not
        // tradable. When buying, tradable stays 1 whatever the price.
        if (isSellable(item))
            out.price = getSellPrice(item);
        out.tradable = out.price != 0;
    }
    else
        out.price = getBuyPrice(item);
}

void puiStateInGameTradeInventory::appendItem(const pgmInventoryEntry& entry)
{
    puiSInventoryItem record;
    buildTradeRecord(entry, record);
    m_items.pushBack(record);
}

void puiStateInGameTradeInventory::prependItem(const pgmInventoryEntry& entry)
{
    puiSInventoryItem record;
    buildTradeRecord(entry, record);
    m_items.insertAt(0, record);
}

// Looks the trader up by name on each call and stores no pointer, so a trader who has left the
// world gives a refused trade and not a stale inventory.
pgmGCoInventory* puiStateInGameTradeInventory::findTraderInventory() const
{
    if (m_traderName.isEmpty())
        return nullptr;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    return actors && world ? pgmGCoInventory::fromActor(actors->findActorByName(world, m_traderName.c_str())) : nullptr;
}

void puiStateInGameTradeInventory::refreshPrompts()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const Zendel::zdiGuiHandle prompts = service->findControlDeep("grp_controls_plat", m_scene);
    const Zendel::zdiGuiHandle choice = service->findControl("but_choice_a", prompts);
    service->setText(choice, m_mode == kBuyMode ? "#GUI_TRADE_BUY" : "#GUI_TRADE_SELL", 0);
    // With an empty list nothing is focused, so the choice prompt disappears.
    service->setVisible(choice, getFocusedItem() != nullptr);
    service->setVisible(service->findControl("but_choice_x", prompts), false);
    service->setVisible(service->findControl("but_choice_y", prompts), false);
}

// The preview wears the focused item in place of the one in its slot.
void puiStateInGameTradeInventory::onFocusedItemChanged()
{
    // Comes before the early return below, so the prompt stays right for items that cannot be
    // worn.
    refreshPrompts();
    const puiSInventoryItem* focused = getFocusedItem();
    const pliEquipmentItemDesc* equipment = focused ? tradeEquipmentOf(focused->entry) : nullptr;
    const int32_t slot = equipment ? static_cast<int32_t>(equipment->slot) : -1;
    // The slot indexes the array below and must lie within 0 and puiEquipmentSlotCount - 1. Items
    // without a slot arrive here as -1 and leave the preview as it is.
    if (slot < 0 || slot >= puiEquipmentSlotCount)
        return;
    pgmInventoryEntry tried[puiEquipmentSlotCount];
    // Each trial starts from the character's own equipment, so pieces tried earlier do not pile
    // up: focusing a helmet after a sword shows the helmet with the worn weapon.
    puiReadCharacterEquipment(0, tried);
    tried[slot] = focused->entry;
    puiApplySessionEquipment(0, tried);
}

void puiStateInGameTradeInventory::onCategoryChanged()
{
    // The preview is not a child of this list, so it is reached from the top state through the
    // trade screen. A missing link in that chain skips the pose and nothing else.
    if (puiStateTop* top = puiStateTop::getInstance())
        if (guiState* trade = top->findChildById(kTradeScreen))
            if (auto* preview =
                    gcoInstanceAs<puiStateCharacterPreview>(trade->findChildById(kStateInGameTradeInventoryPreview)))
                preview->setPose(getFocusedSlot() == pliLibEEquipmentSlot_WEA_MAIN ? 1 : 0);
    if (m_scroll.getItemCount() > 0)
        m_scroll.setFocus(0);
    // Resets the session equipment before the new focus is tried on. onFocusedItemChanged may
    // return early, for instance in an empty category, and the last trial would then stay on the
    // preview.
    puiCopyEquipmentToSession(0);
    onFocusedItemChanged();
}

void puiStateInGameTradeInventory::onControlActivated(int32_t id)
{
    // Nothing is recycled at a trader.
    if (id == kRecycle)
        return;
    // The scroll offset plus the focused row gives the index into m_items: offset 3 and row 2 mean
    // record 5. It is read again after the base call, which may move either of them.
    const int32_t before = m_scroll.getScrollOffset() + m_scroll.getFocusIndex();
    puiStateInventory::onControlActivated(id);
    const int32_t after = m_scroll.getScrollOffset() + m_scroll.getFocusIndex();
    if (id == kScrollUp || id == kScrollDown)
    {
        // At the end of the list a scroll button changes nothing, and the description is left
        // alone. Scroll buttons return here and do not trade.
        if (after != before)
            describeItem(after);
        return;
    }
    // Ids from 0 up to but not including kScrollUp are rows. Input during a list animation is
    // dropped.
    if (id < 0 || id >= kScrollUp || m_items.isEmpty() || isListAnimating())
        return;
    // Whatever row raised it, the focused record is traded.
    const puiSInventoryItem* record = m_items.at(after);
    if (!record)
        return;
    guiSoundCue("ui_ingame_valid", "bk_ui.pgz").play(0);
    askConfirmation(*record);
}

// Shows either a refusal with a single button or a question. Just the question sets m_pendingItem,
// m_hasPending and m_confirmBoxId, the three values onMessage needs to complete the trade.
void puiStateInGameTradeInventory::askConfirmation(const puiSInventoryItem& record)
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top)
        return;
    // Only a confirmation waits for an answer; a refusal leaves nothing to do.
    m_hasPending = false;
    if (m_mode == kSellMode)
    {
        // Tests the item again and also its count, so an entry with no units left ends in the
        // refusal.
        if (!isSellable(record.entry.getBaseItem()) || record.entry.count <= 0)
        {
            top->showSimpleMessageBox(kStateInGameTradeInventoryOkOnlyLayout, "#GUI_TRADE_ITEM_CANNOT_BE_SOLD", getId(),
                                      nullptr);
            return;
        }
        puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
        box.title.setKey("#GUI_TRADE_SALE");
        box.text.setKey("#GUI_TRADE_CONFIRMSELL");
        // The lines are composed on the stack and pointed at until the box is filled.
        bool found = false;
        puiComposedText name;
        name.add(puiHostText(record.nameKey, found));
        name.add(u" (");
        // A sale moves one unit whatever the stack holds, so a stack of 8 is still offered as
        // "(1)".
        name.addInt(1);
        name.add(u")");
        box.lines[0].pointWide(name.c_str());
        puiComposedText price;
        composePrice(price, record.price);
        box.lines[1].pointWide(price.c_str());
        // A copy is needed because the record refers into m_items, which may be rebuilt before the
        // player answers.
        m_pendingItem = record;
        m_hasPending = true;
        m_confirmBoxId = top->showMessageBox(kStateInGameTradeInventoryOkCancelLayout, box, getId());
        return;
    }
    const pgmGAcGameState* gameState = puiGetGameState();
    // The price is widened to 64 bits, so an unsigned value beyond the int32 range is not compared
    // as a negative one. Having exactly the price is enough.
    if (!gameState || gameState->getGold() < static_cast<int64_t>(record.price))
    {
        top->showSimpleMessageBox(kStateInGameTradeInventoryOkOnlyLayout, "#GUI_TRADE_NOT_ENOUGH_GOLD", getId(),
                                  nullptr);
        return;
    }
    puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
    box.title.setKey("#GUI_TRADE_PURCHASE");
    box.text.setKey("#GUI_TRADE_CONFIRMBUY");
    box.lines[0].setKey(record.nameKey);
    puiComposedText price;
    composePrice(price, record.price);
    box.lines[1].pointWide(price.c_str());
    m_pendingItem = record;
    m_hasPending = true;
    m_confirmBoxId = top->showMessageBox(kStateInGameTradeInventoryOkCancelLayout, box, getId());
}

void puiStateInGameTradeInventory::onMessage(const guiMessage& message)
{
    puiStateInventory::onMessage(message);
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == kStateInGameTradeInventoryInputEvent &&
            (event->code == kStateInGameTradeInventoryDeviceChanged ||
             event->code == kStateInGameTradeInventoryDeviceLost))
            refreshPrompts();
        return;
    }
    // Id 0 means that no question is open. Comparing param3 with the stored id drops answers to
    // other boxes, including the refusals, whose ids are not kept.
    if (message.kind != kStateInGameTradeInventoryMessageBoxAnswer || m_confirmBoxId == 0 ||
        message.param3 != m_confirmBoxId)
        return;
    // Cleared before the trade, so a repeated answer with the same id cannot trade twice.
    m_confirmBoxId = 0;
    if (message.param1 == kStateInGameTradeInventoryAnswerOk && m_hasPending)
    {
        // The trade works on its own copy, which the refresh inside buy or sell cannot change.
        const puiSInventoryItem record = m_pendingItem;
        if (m_mode == kBuyMode)
            buy(record);
        else
            sell(record);
    }
    // Done for each accepted answer: a cancelled question leaves no item behind, and the player
    // panel is refreshed whether or not a trade took place.
    m_hasPending = false;
    m_pendingItem = puiSInventoryItem();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiStateInGameBookPlayerInfo::kTradeId, puiStateInGameBookPlayerInfo::kRefresh, 0, 0, 0);
}

// Takes the gold, then the trader's unit, then hands over the goods, checking after each step. A
// failure in the last two undoes the steps before it. Returns true when the goods arrived.
bool puiStateInGameTradeInventory::buy(const puiSInventoryItem& record)
{
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGCoInventory* trader = findTraderInventory();
    pgmGCoInventory* party = gameState ? gameState->getInventory() : nullptr;
    if (!party || !trader || !record.entry.isResolved())
        return false;
    // Checked again because the gold may have changed while the box was open. The value also
    // serves to verify the payment below.
    const int32_t gold = gameState->getGold();
    if (gold < static_cast<int64_t>(record.price))
        return false;
    const pgmItemKey key(record.entry);
    // The trader's stock as it is now (the record may be older): an
    // unlimited one gives without losing anything.
    const int32_t stock = trader->getItemCount(key);
    // The count -1 stands for unlimited stock, which is neither reduced here nor refilled when the
    // purchase is undone.
    const bool limited = stock != -1;
    // The trader must still hold the unit, and the party must be able to take
    // what it buys, before anything moves.
    const pgmInventoryEntry bought = purchaseResult(record.entry);
    if ((limited && stock == 0) || !party->acceptsItem(bought, 0))
        return false;
    // The cast loses nothing, since the price was found to be no greater than gold, itself an
    // int32.
    const int32_t price = static_cast<int32_t>(record.price);
    gameState->removeGold(price);
    // Confirms the payment by the balance: 500 gold and a price of 120 must leave 380, otherwise
    // nothing is handed over.
    if (gameState->getGold() != gold - price)
        return false;
    if (limited)
    {
        trader->removeItem(pgmInventoryEntry(key, 1, true), 0);
        // An unchanged count shows that the removal had no effect.
        if (trader->getItemCount(key) == stock)
        {
            // The unit could not be taken from the trader: the gold goes back.
            gameState->addGold(price);
            return false;
        }
    }
    // What the party already holds of it: an item it may hold only once does
    // not arrive a second time.
    const pgmItemKey boughtKey(bought);
    // Read before adding, to compare afterwards: holding 2 and buying 5 must not leave 2. For a
    // count of -1 the comparison says nothing, so the result of addItem decides alone.
    const int32_t had = party->getItemCount(boughtKey);
    if (!party->addItem(bought, 0) || (had != -1 && party->getItemCount(boughtKey) == had))
    {
        // Nothing arrived: the trader and the party get back what they gave.
        if (limited)
            trader->addItem(pgmInventoryEntry(key, 1, false), 0);
        gameState->addGold(price);
        return false;
    }
    refresh(false);
    return true;
}

// Moves one unit from the party to the trader and pays the price stored in the record. All
// refusals come before the first change, and the gold is added last.
bool puiStateInGameTradeInventory::sell(const puiSInventoryItem& record)
{
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGCoInventory* party = gameState ? gameState->getInventory() : nullptr;
    pgmGCoInventory* trader = findTraderInventory();
    if (!party || !trader || !record.entry.isResolved() || !isSellable(record.entry.getBaseItem()))
        return false;
    const pgmItemKey key(record.entry);
    const pgmInventoryEntry unit(key, 1, true);
    // The current count is used, not the record's, which may be out of date. Zero and negative
    // counts are both refused.
    const int32_t held = party->getItemCount(key);
    // The trader is asked before the party loses anything, because there is no undo step after the
    // removal.
    if (held <= 0 || !trader->acceptsItem(unit, 0))
        return false;
    // The last unit of what the character wears comes off him once sold.
    const pliEquipmentItemDesc* equipment = tradeEquipmentOf(key);
    pgmGAcCharacter* character = getPartyPlayer(m_characterIndex);
    pgmGCoPlayerEquipment* worn = character ? pgmGCoPlayerEquipment::castFrom(character->getEquipment()) : nullptr;
    const pgmEquipmentItem* inSlot = worn && equipment ? worn->getItem(static_cast<int32_t>(equipment->slot)) : nullptr;
    // Decided before the removal, while the count still includes the unit being sold. With two
    // held, one remains to wear and the equipment is left alone; with one held, the worn piece has
    // to go.
    const bool wornUnit = inSlot && inSlot->getItemKey() == key && held == 1;
    // The sale stands only for a unit that really left the party.
    party->removeItem(unit, 0);
    if (party->getItemCount(key) == held)
        return false;
    // Comes after the removal is confirmed, so a failed sale does not undress the character.
    if (wornUnit)
    {
        worn->removeSavedItem(key);
        worn->finishLoading();
    }
    trader->addItem(unit, 0);
    gameState->addGold(static_cast<int32_t>(record.price));
    refresh(false);
    // After the last item is sold there is no focused record to update the preview, so the session
    // equipment is copied afresh here.
    if (m_items.isEmpty())
        puiCopyEquipmentToSession(0);
    return true;
}
} // namespace ZendelGame
