/*
 * Runs the crafting page for one item: choose a slot, choose a recipe, confirm, and the item is
 * upgraded or stripped, or a recipe is made on its own. Keys and messages end up in onMessage and
 * onControlActivated, which change the mode, try a recipe on or open a box whose answer onAnswer
 * carries out. m_equipment is a working copy of the first party character's equipment, with the
 * page's item put in its slot; descriptions and previews are made from it. setItem must come
 * before the opening, and closing restores a displaced item and applies the equipment.
 */
#include "Play/PlayGUI/puiStateInGameBookCraft.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiRecycleLines.h"
#include "Play/PlayGUI/puiStateInGameBookCraftIngredients.h"
#include "Play/PlayGUI/puiStateInGameBookCraftRecipes.h"
#include "Play/PlayGUI/puiStateInGameBookCraftSlots.h"
#include "Play/PlayGUI/puiStateInventory.h"
#include "Play/PlayGUI/puiStateInventoryEquipInfos.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCraft::s_classDefinition;
const char* puiStateInGameBookCraft::getRegisteredName() { return "puiStateInGameBookCraft"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCraft =
    puiStateInGameBookCraft::s_classDefinition.initAbstract(&puiStateInGameBookPage::s_classDefinition,
                                                            sizeof(puiStateInGameBookCraft),
                                                            &puiStateInGameBookCraft::getRegisteredName);

namespace
{
constexpr const char* kStateInGameBookCraftSource = "PlayGUI\\puiStateInGameBookCraft";
constexpr uint32_t kStateInGameBookCraftChildLine = 30;
constexpr int32_t kStateInGameBookCraftBook = 46;
constexpr int32_t kInventoryMain = 52;
constexpr int32_t kStateInGameBookCraftPlayerInfo = 47;
constexpr int32_t kAllowCancel = 40;
constexpr int32_t kForbidCancel = 41;
constexpr int32_t kStateInGameBookCraftPlayerInfoRefresh = 39;
constexpr int32_t kStateInGameBookCraftMessageBoxAnswer = 97;
// A command id for puiIsCommandPressed. It shares the number 52 with kInventoryMain, which is a
// message target, so the two must not be merged.
constexpr int32_t kStateInGameBookCraftMenuValidate = 52;
constexpr int32_t kStateInGameBookCraftMenuCancel = 53;
constexpr int32_t kStateInGameBookCraftInventoryRecycle = 118;
constexpr int32_t kStateInGameBookCraftOkOnlyLayout = 1;
constexpr int32_t kStateInGameBookCraftOkCancelLayout = 2;
constexpr int32_t kStateInGameBookCraftYesNoLayout = 6;
constexpr int32_t kStateInGameBookCraftAnswerOk = 1;
constexpr int32_t kStateInGameBookCraftAnswerYes = 3;
// The character the page dresses and describes: the first of the party.
constexpr int32_t kPartyCharacter = 0;

// Sends 0 for the three parameters, so it suits only messages whose kind says everything. Without
// a pool nothing is posted.
void stateInGameBookCraftPost(int32_t target, int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(target, kind, 0, 0, 0);
}

// A key without a base item counts as no kit.
bool isKit(const pgmItemKey& key)
{
    const pliItemDesc* item = key.getBaseItem();
    return item && item->itemType == pliELibItemType_KIT;
}

// A name for a box: the item's public name, "#EMPTY" when it has none.
CommonCore::zdUniString boxName(const pliItemDesc* item)
{
    CommonCore::zdUniString name;
    puiItemPublicName(item, name);
    if (name.isEmpty())
        name = CommonCore::zdUniString(u"#EMPTY");
    return name;
}

// Goes from the recipe item to its craft result and on to the result's id. An item that is no
// craft recipe, or a recipe without a result, gives a key made from an empty id, so the caller has
// to test isResolved before using it.
pgmItemKey stateInGameBookCraftResultOf(const pgmItemKey& recipe)
{
    const pliCraftRecipeItem* item = pliCraftRecipeItem::fromItem(recipe.getBaseItem());
    const pliCraftResult* result = item ? item->result.get() : nullptr;
    return pgmItemKey(result ? result->id.c_str() : "");
}
} // namespace

puiStateInGameBookCraft::puiStateInGameBookCraft() : puiStateInGameBookPage("puiStateInGameBookCraft", kId) {}

puiStateInGameBookCraft::~puiStateInGameBookCraft() = default;

void puiStateInGameBookCraft::load()
{
    // The descriptions keep their room from here on (see puiItemDescription).
    m_itemDescription.reserve();
    m_madeDescription.reserve();
    // Without the scene there is nothing to bind, so the load ends here and no child is created.
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile, "scn_book_craft_body");
    if (!service)
        return;
    m_rightPanel = guiControlItem(service->findControlDeep("scn_craft_right", m_scene));
    // The children are created once. A second load finds them in place and only binds them to the
    // scene again, which is why the binding stands outside this block.
    if (getChildren().isEmpty())
    {
        m_slotList = CommonCore::create<puiStateInGameBookCraftSlots>(kStateInGameBookCraftSource,
                                                                      kStateInGameBookCraftChildLine);
        m_recipeList = CommonCore::create<puiStateInGameBookCraftRecipes>(kStateInGameBookCraftSource,
                                                                          kStateInGameBookCraftChildLine);
        m_ingredientPanel = CommonCore::create<puiStateInGameBookCraftIngredients>(kStateInGameBookCraftSource,
                                                                                   kStateInGameBookCraftChildLine);
        m_statsPanel = CommonCore::create<puiStateInventoryEquipInfos>(
            kStateInGameBookCraftSource, kStateInGameBookCraftChildLine, "CraftStats", kStatsId);
        for (guiState* child : {static_cast<guiState*>(m_slotList), static_cast<guiState*>(m_recipeList),
                                static_cast<guiState*>(m_ingredientPanel), static_cast<guiState*>(m_statsPanel)})
            if (child)
                addChild(child);
    }
    if (m_slotList)
        m_slotList->bindSceneByName(m_scene, "scn_craft_slots_list");
    if (m_recipeList)
        m_recipeList->bindSceneByName(m_scene, "scn_craft_recipes_list");
    if (m_ingredientPanel)
        m_ingredientPanel->bindSceneByName(m_scene, "scn_craft_ingredients_list");
    if (m_statsPanel)
        m_statsPanel->bindSceneByName(m_scene, "scn_craft_stats");
    // The PC group supplies the controls that can be activated, while the recycle label that is
    // shown and hidden comes from the other group.
    const Zendel::zdiGuiHandle controls = service->findControlDeep("grp_controls_pc", m_scene);
    registerControlByName("but_choice_back", controls, kBack);
    registerControlByName("lab_choice_recycle", controls, kRecycle);
    registerControlByName("but_choice_select", controls, kSelect);
    m_recycleLabel = guiControlItem(
        service->findControl("lab_choice_recycle", service->findControlDeep("grp_controls_plat", m_scene)));
    setSceneInt(false);
    guiState::load();
}

void puiStateInGameBookCraft::resetScreen() { setSceneInt(false); }

void puiStateInGameBookCraft::setItem(const pgmInventoryEntry& entry)
{
    // startOpen reads this key to find the equipment slot to work on, so the item has to be set
    // before the page opens.
    m_item = pgmItemKey(entry);
    if (m_slotList)
        m_slotList->refresh(m_item);
}

// Gives -1 for an item that is not equipment and for a slot outside the table, so a result of 0 or
// more can index m_equipment. With a table of 8 entries, slot 7 would pass and slot 8 would become
// -1.
int32_t puiStateInGameBookCraft::itemSlot() const
{
    const pliEquipmentItemDesc* equipment = pliEquipmentItemDesc::fromItem(m_item.getBaseItem());
    const int32_t slot = equipment ? static_cast<int32_t>(equipment->slot) : -1;
    return slot >= 0 && slot < puiEquipmentSlotCount ? slot : -1;
}

// Gives the entry at the item's slot in m_equipment, which startOpen fills with the page's item
// even when the character wears another one. The result is a copy, so a caller can change it
// without touching m_equipment.
pgmInventoryEntry puiStateInGameBookCraft::wornEntry() const
{
    const int32_t slot = itemSlot();
    if (slot >= 0)
        return m_equipment[slot];
    pgmInventoryEntry empty;
    empty.id.clear();
    return empty;
}

// pgmFindItemCraftLevel gives -1 when the selected slot holds no component; other methods use a
// level from 0 up as the index of the part to read or remove.
bool puiStateInGameBookCraft::hasFittedComponent() const
{
    const pgmInventoryEntry worn = wornEntry();
    return itemSlot() >= 0 && worn.isResolved() && pgmFindItemCraftLevel(worn.id, m_selectedSlot) != -1;
}

// The name key comes from m_item and the rest from the entry, so an upgraded trial entry still
// goes under the name of the page's item. Conditions are evaluated with the first party character
// as subject. The row must live until build returns, because the context is given its address.
void puiStateInGameBookCraft::describe(const pgmInventoryEntry& entry, puiItemDescription& out) const
{
    gcoGameActor* subject = puiStateInventory::getPartyPlayer(kPartyCharacter);
    pgmInventoryItemUserData row;
    row.getEntry() = entry;
    pliConditionContext context(subject ? subject->getWorld() : nullptr, subject, nullptr);
    context.addObjectParam(&row);
    out.build(entry, pliItemDesc::getPublicNameKey(m_item.getBaseItem()), context);
}

// The old content goes first, so an item without an equipment slot leaves an empty description
// instead of the previous item's.
void puiStateInGameBookCraft::refreshItemDescription()
{
    m_itemDescription.reset();
    m_itemDescription.itemId.clear();
    if (itemSlot() >= 0)
        describe(wornEntry(), m_itemDescription);
}

// The old component is removed before the new one is added, so that the slot does not end up with
// both. If the level found is 2, part 2 is removed and then the recipe's result is added; at -1
// there is nothing to remove.
void puiStateInGameBookCraft::applyRecipe(pgmInventoryEntry& entry) const
{
    const int32_t level = pgmFindItemCraftLevel(entry.id, m_selectedSlot);
    if (level >= 0)
        entry.id.removePart(static_cast<uint32_t>(level));
    const pgmItemKey result = stateInGameBookCraftResultOf(m_selectedRecipe);
    if (result.isResolved())
        entry.id.addPart(result.getBaseItem());
}

// Takes a whole equipment table, so the same call can show m_equipment or a copy with a trial
// entry in it.
void puiStateInGameBookCraft::dressPreview(const pgmInventoryEntry* equipment) const
{
    puiApplySessionEquipment(kPartyCharacter, equipment);
}

// The label is hidden among the recipes because onControlActivated takes the recycle command in
// slots mode only.
void puiStateInGameBookCraft::refreshRecycleLabel()
{
    m_recycleLabel.setVisible(hasFittedComponent() && m_mode != kRecipesMode);
}

void puiStateInGameBookCraft::setMode(int32_t mode)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle select =
        service ? service->findControl("but_choice_select", service->findControlDeep("grp_controls_plat", m_scene)) : 0;
    const bool kit = isKit(m_item);
    if (mode == kSlotsMode)
    {
        // m_mode still holds the mode being left, so the flag is true only for the switch made by
        // startOpen. Assigning m_mode before this point would lose that difference.
        if (m_slotList)
            m_slotList->setActive(true, m_mode == kJustOpened);
        if (m_recipeList)
            m_recipeList->setActive(false);
        if (service)
        {
            service->playAnimation(m_rightPanel.getHandle(), "Slots", 1.0f);
            // For a kit the label asks for a selection here and for the making in recipes mode;
            // for other items it reads as an upgrade in both.
            service->setText(select, kit ? "#GUI_CONTROL_SELECT" : "#GUI_SKILL_TREE_BUTTON_UPGRADE_SKILL", 0);
        }
    }
    else if (mode == kRecipesMode)
    {
        if (m_slotList)
            m_slotList->setActive(false, false);
        if (m_recipeList)
            m_recipeList->setActive(true);
        if (service)
        {
            service->playAnimation(m_rightPanel.getHandle(), "Recipes", 1.0f);
            service->setText(select, kit ? "#GUI_BOOK_INVENTORY_MAKE" : "#GUI_SKILL_TREE_BUTTON_UPGRADE_SKILL", 0);
        }
    }
    m_mode = mode;
}

void puiStateInGameBookCraft::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    switch (message.kind)
    {
    case guiMessageKind::HOST_EVENT:
        if (const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2))
        {
            // The two library codes form a pair: the first turns the kept item's id into text, the
            // second resolves it again.
            if (event->kind == gcoGameEventKind::LIBRARY && event->param1 == 0 && event->code == 0)
                m_item.id.makeTextual();
            else if (event->kind == gcoGameEventKind::LIBRARY && event->param1 == 0 && event->code == 1)
                m_item.id.resolve();
            else if (event->kind == 3 && (event->code == 9 || event->code == 10))
                refreshRecycleLabel();
        }
        break;
    case kSlotFocused:
        onSlotFocused(static_cast<int32_t>(message.param1));
        break;
    case kSlotValidated:
        // The mode changes before the label is refreshed, since the label's visibility depends on
        // m_mode.
        setMode(kRecipesMode);
        refreshRecycleLabel();
        puiPlayUISound("ui_ingame_book_valid");
        break;
    case kRecycleCommand:
        onControlActivated(kRecycle);
        break;
    case kBackToSlots:
        backToSlots();
        break;
    case kRecipeFocused:
        onRecipeFocused(reinterpret_cast<const char*>(message.param2));
        break;
    case kMake:
        make();
        break;
    case kBackCommand:
        onControlActivated(kBack);
        break;
    // param1 carries the answer and param3 the id of the box it belongs to, which onAnswer checks.
    case kStateInGameBookCraftMessageBoxAnswer:
        onAnswer(static_cast<int32_t>(message.param1), static_cast<int32_t>(message.param3));
        break;
    default:
        break;
    }
}

void puiStateInGameBookCraft::onInput(const gcoFrameData*)
{
    // Cancel wins when it is pressed in the same frame as validate. Recycle is tested apart and
    // can follow either.
    if (puiIsCommandPressed(kStateInGameBookCraftMenuCancel))
        onControlActivated(kBack);
    else if (puiIsCommandPressed(kStateInGameBookCraftMenuValidate))
        onControlActivated(kSelect);
    if (puiIsCommandPressed(kStateInGameBookCraftInventoryRecycle))
        onControlActivated(kRecycle);
}

void puiStateInGameBookCraft::onControlActivated(int32_t id)
{
    // Back climbs one level: from the recipes to the slots by a message to this page, from the
    // slots to the inventory. In another mode only the sound plays.
    if (id == kBack)
    {
        puiPlayBookBackSound();
        if (m_mode == kSlotsMode)
            stateInGameBookCraftPost(kInventoryMain, kBackCommand);
        else if (m_mode == kRecipesMode)
            stateInGameBookCraftPost(kId, kBackToSlots);
    }
    else if (id == kRecycle && m_mode == kSlotsMode)
    {
        puiPlayUISound("ui_ingame_book_recycle");
        if (hasFittedComponent())
        {
            // This only asks. Nothing leaves the item until the answer reaches onAnswer, which
            // looks at m_pendingAction to know what was agreed to.
            askRecycleOrReplace(wornEntry(), nullptr);
            m_pendingAction = kRecycleAction;
        }
        else if (puiStateTop* top = puiStateTop::getInstance())
            m_confirmBoxId =
                top->showSimpleMessageBox(kStateInGameBookCraftOkOnlyLayout, "#GUI_BOOK_CRAFT_NOTHING_TO_RECYCLE", kId,
                                          "#GUI_BOOK_CRAFT_TITLE_RECYCLING");
    }
    else if (id == kSelect)
    {
        // Posted to this page itself, so the key and the messages share one path through
        // onMessage.
        if (m_mode == kSlotsMode)
            stateInGameBookCraftPost(kId, kSlotValidated);
        else if (m_mode == kRecipesMode)
            stateInGameBookCraftPost(kId, kMake);
    }
}

void puiStateInGameBookCraft::onSlotFocused(int32_t type)
{
    // Stored first, because the recycle label looks for a component in m_selectedSlot. With type 0
    // the recipe list keeps what it showed, and make goes no further than its sound.
    m_selectedSlot = type;
    if (type != 0 && m_recipeList)
        m_recipeList->showRecipes(m_item, type);
    refreshRecycleLabel();
}

void puiStateInGameBookCraft::clearSelectedRecipe()
{
    // The default key also goes to the ingredient panel, and make turns back on a recipe that is
    // not resolved.
    m_selectedRecipe = pgmItemKey();
    if (m_ingredientPanel)
        m_ingredientPanel->show(m_selectedRecipe);
}

void puiStateInGameBookCraft::backToSlots()
{
    // onRecipeFocused tries a recipe on only under this same condition, so only then is there a
    // preview to undo.
    if (pgmFindItemPartProperty(m_item.id, m_selectedSlot))
        dressPreview(m_equipment);
    clearSelectedRecipe();
    if (m_statsPanel)
        m_statsPanel->show(m_itemDescription, nullptr);
    setMode(kSlotsMode);
}

void puiStateInGameBookCraft::onRecipeFocused(const char* id)
{
    if (!id || !id[0])
        return;
    m_selectedRecipe = pgmItemKey(id);
    if (m_ingredientPanel)
        m_ingredientPanel->show(m_selectedRecipe);
    pgmInventoryEntry entry = wornEntry();
    // With no entry to upgrade there is nothing to compare or to try on, so the pane gets the
    // item's own description alone.
    if (!entry.isResolved())
    {
        if (m_statsPanel)
            m_statsPanel->show(m_itemDescription, nullptr);
        return;
    }
    applyRecipe(entry);
    // The upgraded entry goes into its own description, so that m_itemDescription stays available
    // as the other side of the comparison.
    describe(pgmInventoryEntry(entry, 1, true), m_madeDescription);
    if (m_statsPanel)
        m_statsPanel->show(m_madeDescription, &m_itemDescription);
    if (pgmFindItemPartProperty(m_item.id, m_selectedSlot))
    {
        // The trial entry goes into a copy, so backToSlots can dress the character from an
        // unchanged m_equipment. itemSlot cannot be -1 here, since wornEntry gives a resolved
        // entry only for a valid slot.
        pgmInventoryEntry tried[puiEquipmentSlotCount];
        for (int32_t i = 0; i < puiEquipmentSlotCount; ++i)
            tried[i] = m_equipment[i];
        tried[itemSlot()] = entry;
        dressPreview(tried);
    }
}

void puiStateInGameBookCraft::make()
{
    puiPlayUISound("ui_ingame_book_valid");
    if (m_selectedSlot == 0 || !m_selectedRecipe.isResolved())
        return;
    // Checked before the question, so the player gets a notice instead of a confirmation that
    // leads nowhere. craft checks again, because the ingredients could change before the answer
    // arrives.
    if (!pgmCheckRecipeIngredients(puiGetGameState(), m_selectedRecipe.id, nullptr))
    {
        if (puiStateTop* top = puiStateTop::getInstance())
            top->showSimpleMessageBox(kStateInGameBookCraftOkOnlyLayout, "#GUI_BOOK_CRAFT_NO_REQUIRED_INGREDIENTS", kId,
                                      "#GUI_BOOK_CRAFT_SLOT_TITLE");
        return;
    }
    // A slot already in use turns the craft into a replacement: onAnswer first recycles the fitted
    // component and crafts only after the results box is answered.
    if (!hasFittedComponent())
        askCraft();
    else
    {
        askRecycleOrReplace(wornEntry(), &m_selectedRecipe);
        m_pendingAction = kReplaceAction;
    }
}

void puiStateInGameBookCraft::askCraft()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top)
        return;
    // The question is composed on the stack from the host's texts read in place.
    bool found = false;
    const char16_t* question = puiHostText("#GUI_BOOK_CRAFT_VALIDATE_RECIPE", found);
    puiComposedText name;
    puiComposeItemPublicName(name, m_selectedRecipe.getBaseItem());
    puiComposedText text;
    puiComposeRecipeTag(text, question, name.c_str());
    // This box is answered with yes (3), while the one from askRecycleOrReplace is answered with
    // ok (1), which is why onAnswer accepts both values.
    m_confirmBoxId =
        top->showWideMessageBox(kStateInGameBookCraftYesNoLayout, text.c_str(), kId, "#GUI_BOOK_CRAFT_SLOT_TITLE");
    m_pendingAction = kCraftAction;
}

// A null recipe asks about recycling alone, any other about replacing the fitted component. With
// no component in the slot, no box opens and m_confirmBoxId keeps its value.
void puiStateInGameBookCraft::askRecycleOrReplace(const pgmInventoryEntry& entry, const pgmItemKey* recipe)
{
    const int32_t level = pgmFindItemCraftLevel(entry.id, m_selectedSlot);
    puiStateTop* top = puiStateTop::getInstance();
    if (level < 0 || !top)
        return;
    const pliItemDesc* fitted = entry.id.getPart(static_cast<uint32_t>(level));
    puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
    bool found = false;
    CommonCore::zdUniString text;
    if (recipe)
    {
        box.title.setKey("#GUI_BOOK_CRAFT_SLOT_TITLE");
        text = puiGetLocalizedText("#GUI_BOOK_CRAFT_VALIDATE_REPLACEMENT", found);
        CommonCore::zdVector<CommonCore::zdUniString> names;
        // The order matters for the tags in the text: the fitted component comes first, the recipe
        // that replaces it second.
        names.pushBack(boxName(fitted));
        names.pushBack(boxName(recipe->getBaseItem()));
        puiReplaceRecipeTags(text, names);
    }
    else
    {
        box.title.setKey("#GUI_BOOK_CRAFT_TITLE_RECYCLING");
        text = puiGetLocalizedText("#GUI_BOOK_CRAFT_VALIDATE_RECYCLE", found);
        puiReplaceRecipeTag(text, boxName(fitted));
    }
    box.text.setWide(text.c_str());
    CommonCore::zdVector<pgmCraftOutput> yields;
    // These are the possible yields with their chances, not yet rolled. recycleFitted computes
    // them again and rolls them once the player has agreed.
    pgmComputeRecycleOutput(pliItemId(fitted), yields);
    puiAddRecycleChanceLines(box, yields);
    m_confirmBoxId = top->showMessageBox(kStateInGameBookCraftOkCancelLayout, box, kId);
}

void puiStateInGameBookCraft::onAnswer(int32_t answer, int32_t boxId)
{
    // Drops an answer to some other box, and one that arrives while no box is awaited.
    if (boxId != m_confirmBoxId || m_confirmBoxId == 0)
        return;
    // Cleared before the action runs, because recycleFitted stores the id of its results box here.
    // Clearing it afterwards would wipe that id, and a replacement would stop after the recycling.
    m_confirmBoxId = 0;
    // Any other answer drops the pending step. In a replacement whose recycling is already done,
    // the slot then stays empty and no craft follows.
    if (answer != kStateInGameBookCraftAnswerOk && answer != kStateInGameBookCraftAnswerYes)
    {
        m_pendingAction = kNoAction;
        return;
    }
    switch (m_pendingAction)
    {
    case kCraftAction:
        // craft reads m_selectedRecipe, so the recipe is cleared only further down. It may also
        // have given m_item a new key, which is why the lists and the description are rebuilt
        // after it.
        craft();
        if (m_slotList)
            m_slotList->refresh(m_item);
        refreshItemDescription();
        if (m_statsPanel)
            m_statsPanel->show(m_itemDescription, nullptr);
        clearSelectedRecipe();
        if (m_recipeList)
            m_recipeList->showRecipes(m_item, m_selectedSlot);
        setMode(kSlotsMode);
        m_pendingAction = kNoAction;
        break;
    case kRecycleAction:
        // The fitted component may now be gone from m_equipment, so the character is dressed again
        // and the description rebuilt before the stats pane shows it.
        recycleFitted();
        refreshRecycleLabel();
        dressPreview(m_equipment);
        if (m_slotList)
            m_slotList->refresh(m_item);
        refreshItemDescription();
        if (m_statsPanel)
            m_statsPanel->show(m_itemDescription, nullptr);
        if (m_recipeList)
            m_recipeList->showRecipes(m_item, m_selectedSlot);
        m_pendingAction = kNoAction;
        break;
    case kReplaceAction:
        // The results box of the recycling comes next; its answer makes the
        // recipe in the slot just emptied.
        m_pendingAction = recycleFitted() ? kCraftAction : kNoAction;
        if (m_slotList)
            m_slotList->refresh(m_item);
        break;
    default:
        break;
    }
}

// The ingredients are taken only once the result has its place: an item
// the party no longer holds takes no upgrade, and its ingredients stay.
void puiStateInGameBookCraft::craft()
{
    pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState || !m_selectedRecipe.isResolved() ||
        !pgmCheckRecipeIngredients(gameState, m_selectedRecipe.id, nullptr))
        return;
    const int32_t slot = itemSlot();
    // An item with a property for this slot is upgraded in place. Otherwise, as with an item that
    // has no equipment slot, pgmCraftRecipe makes the recipe on its own.
    if (pgmFindItemPartProperty(m_item.id, m_selectedSlot) && slot >= 0)
    {
        const pgmInventoryEntry worn = wornEntry();
        if (!worn.isResolved())
            return;
        // The upgrade is made on a second copy, so that worn still describes the item to be
        // replaced in the inventory.
        pgmInventoryEntry made = worn;
        applyRecipe(made);
        if (!pgmReplaceInventoryItem(gameState, worn, 1, made, 1))
            return;
        pgmConsumeRecipeIngredients(gameState, m_selectedRecipe.id);
        // The working copy and the page's key both follow the inventory. Left behind, the next
        // craft or recycling would try to replace an item the party no longer has.
        m_equipment[slot] = made;
        m_item = pgmItemKey(made);
        if (m_slotList)
            m_slotList->refresh(m_item);
    }
    else if (!pgmCraftRecipe(gameState, m_selectedRecipe.id))
        return;
    // Both ways of making the recipe meet here, and the early returns above skip it, so events and
    // the refresh follow a success only.
    pgmPostItemEvents(m_selectedRecipe.id);
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kStateInGameBookCraftPlayerInfo, kStateInGameBookCraftPlayerInfoRefresh, 0, 0, 0);
}

// The item changes in the party inventory first: a component of an item the
// party no longer holds gives nothing back.
bool puiStateInGameBookCraft::recycleFitted()
{
    pgmGAcGameState* gameState = puiGetGameState();
    const int32_t slot = itemSlot();
    const pgmInventoryEntry worn = wornEntry();
    const int32_t level = pgmFindItemCraftLevel(worn.id, m_selectedSlot);
    if (!gameState || slot < 0 || level < 0)
        return false;
    // Kept before the part is removed, since the yields and the item events further down are those
    // of this component.
    const pgmItemKey component(worn.id.getPart(static_cast<uint32_t>(level)));
    if (!component.isResolved())
        return false;
    pgmInventoryEntry stripped = worn;
    stripped.id.removePart(static_cast<uint32_t>(level));
    if (!pgmReplaceInventoryItem(gameState, worn, 1, stripped, 1))
        return false;
    CommonCore::zdVector<pgmCraftOutput> given;
    pgmComputeRecycleOutput(component.id, given);
    // Rolled once: the same list is added to the inventory and shown in the results box, so the
    // box matches what the party received.
    pgmRollItemChances(given);
    for (const pgmCraftOutput& output : given)
        pgmInventoryAddItem(gameState, pgmInventoryEntry(output.key, static_cast<int32_t>(output.count), true));
    m_equipment[slot] = stripped;
    pgmPostItemEvents(component.id);
    m_item = pgmItemKey(stripped);
    if (m_slotList)
        m_slotList->refresh(m_item);
    // The results box is awaited like a question, so its answer reaches onAnswer and, in a
    // replacement, starts the craft.
    m_confirmBoxId = puiShowRecycleResults(given, kId);
    return true;
}

void puiStateInGameBookCraft::startOpen()
{
    guiState::startOpen();
    // Paired with kAllowCancel in onClosed, so the book is told at both ends of the page's life.
    stateInGameBookCraftPost(kStateInGameBookCraftBook, kForbidCancel);
    setSceneInt(false);
    refreshRecycleLabel();
    for (guiState* child : {static_cast<guiState*>(m_slotList), static_cast<guiState*>(m_recipeList),
                            static_cast<guiState*>(m_ingredientPanel), static_cast<guiState*>(m_statsPanel)})
        if (child)
            child->open();
    puiReadCharacterEquipment(kPartyCharacter, m_equipment);
    m_itemEquipped = false;
    if (const int32_t slot = itemSlot(); slot >= 0)
    {
        // An item that is not worn borrows its slot while the page is open. If slot 3 holds A and
        // the page opens on B, A goes to m_previousItem, m_equipment[3] becomes B, and startClose
        // puts A back.
        m_itemEquipped = m_equipment[slot].isResolved() && pgmItemKey(m_equipment[slot]) == m_item;
        if (!m_itemEquipped)
        {
            m_previousItem = pgmItemKey(m_equipment[slot]);
            m_equipment[slot] = pgmInventoryEntry(m_item, 1, true);
        }
    }
    dressPreview(m_equipment);
    m_mode = kJustOpened;
    setMode(kSlotsMode);
    // Has to follow the filling of m_equipment, because the description is made from wornEntry.
    refreshItemDescription();
    if (m_statsPanel)
        m_statsPanel->show(m_itemDescription, nullptr);
    // Set at each opening, since the page can be opened on a kit one time and on another item the
    // next.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(service->findControlDeep("scn_craft_stats", m_scene), !isKit(m_item));
    showOwnScene(true);
    setSceneInt(true);
}

void puiStateInGameBookCraft::startClose()
{
    for (guiState* child : {static_cast<guiState*>(m_slotList), static_cast<guiState*>(m_recipeList),
                            static_cast<guiState*>(m_ingredientPanel), static_cast<guiState*>(m_statsPanel)})
        if (child && child->isOpen())
            child->requestClose();
    // Gives a borrowed slot back to the item it held. An item worn from the start stays, with its
    // upgrades. This has to come before m_itemEquipped is reset and before the equipment is
    // applied.
    if (const int32_t slot = itemSlot(); slot >= 0 && !m_itemEquipped)
        m_equipment[slot] = pgmInventoryEntry(m_previousItem, 1, true);
    m_itemEquipped = false;
    puiApplyPartyEquipment(kPartyCharacter, m_equipment);
    puiState::startClose();
}

void puiStateInGameBookCraft::updateClosing(const gcoFrameData*)
{
    // Holds the closing phase, update after update, until the equipment applied by startClose has
    // loaded.
    if (puiIsPartyEquipmentLoaded(kPartyCharacter))
        nextTransitionPhase();
}

void puiStateInGameBookCraft::onClosed()
{
    setSceneInt(false);
    showOwnScene(false);
    // startClose has already applied these entries, and the next startOpen reads them afresh.
    puiClearEquipmentEntries(m_equipment);
    stateInGameBookCraftPost(kStateInGameBookCraftBook, kAllowCancel);
    puiState::onClosed();
}
} // namespace ZendelGame
