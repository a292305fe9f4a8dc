/*
 * Turns what the characters' states report during a fight into short texts that float above their
 * heads. An open frame first matches the rows to the fight manager's fighters, then empties each
 * state's reports into text slots, then places the texts whose animation still plays and resets
 * those that have ended. All of it works on controls bound once in load, and startOpen hands the
 * rows out afresh each time the display opens. The scene itself shows only between onOpened and
 * onClosed.
 */
#include "Play/PlayGUI/puiStateInGameFightDamageInfo.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInGameFight.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightDamageInfo::s_classDefinition;
const char* puiStateInGameFightDamageInfo::getRegisteredName() { return "puiStateInGameFightDamageInfo"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightDamageInfo =
    puiStateInGameFightDamageInfo::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                  sizeof(puiStateInGameFightDamageInfo),
                                                                  &puiStateInGameFightDamageInfo::getRegisteredName);

namespace
{
// The kinds of a floating info.
constexpr int32_t kStatusText = 0;
// updateOpen filters this kind out before startText, which has no case of its own for it.
constexpr int32_t kLifeLoss = 1;
// The one kind whose text is built from the reported amount instead of a text key.
constexpr int32_t kLifeGain = 7;
// Brings its own key like a status text, but a key the host does not find gives no error text.
constexpr int32_t kDebugText = 8;
// The texts of the avoided attacks, by kind (2 to 6).
constexpr const char* kAvoidedTexts[5] = {"@ICONE(img_bouclier_01)", "#GUI_FIGHT_DAMAGE_TYPE_DODGE",
                                          "@ICONE(img_bouclier_01)", "#GUI_FIGHT_DAMAGE_TYPE_EVADE", ""};
constexpr const char* kNormalVisual = "XuiLabel_normal_center_center_enable";
constexpr const char* kInvalidVisual = "XuiLabel_normal_center_center_invalid_enable";
// Texts rise from this far above the head, half a label higher per text.
constexpr float kRise = 35.0f;

const pgmFightManager* stateInGameFightDamageInfoFightManager() { return pgmFightManager::getInstance(); }

// A null actor, or no fight manager, counts as not fighting.
bool isFighter(const gcoGameActor* actor)
{
    const pgmFightManager* fights = stateInGameFightDamageInfoFightManager();
    return fights && actor && fights->getFightingCharacter(actor);
}
} // namespace

puiStateInGameFightDamageInfo::puiStateInGameFightDamageInfo() : puiState("puiStateInGameFightDamageInfo", kId) {}

void puiStateInGameFightDamageInfo::load()
{
    // The records a frame takes from the characters fit the room kept here.
    m_infos.reserve(kInfoRoom);
    Zendel::zdiGuiService* service = guiGuiService();
    // Without the service no control is bound and the base load is not reached.
    if (!service)
        return;
    loadOwnSubScene(puiStateInGameFight::kSceneFile, "sc_fight_damage_info");
    guiState::setVisible(true);
    // The state is visible from here on but its scene is not; onOpened shows the scene.
    service->setVisible(m_scene, false);
    for (int32_t r = 0; r < kRowCount; ++r)
    {
        char name[40];
        // The scene numbers its controls from 1 and the arrays from 0, so m_rows[0] is
        // ctrl_fight_damage_info1; the texts below follow the same rule.
        std::snprintf(name, sizeof(name), "ctrl_fight_damage_info%i", r + 1);
        puiControlDamageInfo& row = m_rows[r];
        row.setHandle(service->findControlDeep(name, m_scene));
        // The texts are searched in the row's content, so this must be set before the inner loop;
        // the same text names then serve every row.
        row.scene = row.getContentControl();
        for (int32_t t = 0; t < puiControlDamageInfo::kTextCount; ++t)
        {
            std::snprintf(name, sizeof(name), "grp_damage%i", t + 1);
            puiDamageInfo& text = row.texts[t];
            text.setHandle(service->findControlDeep(name, row.scene));
            text.label.setHandle(service->findControlDeep("lab_damage", text.getHandle()));
        }
    }
    guiState::load();
}

void puiStateInGameFightDamageInfo::resetScreen()
{
    for (puiControlDamageInfo& row : m_rows)
        row.reset();
}

// Free rows hold a null character, so without the null test a null argument would match the first
// free row.
const puiControlDamageInfo* puiStateInGameFightDamageInfo::findRow(const gcoGameActor* character) const
{
    if (!character)
        return nullptr;
    for (const puiControlDamageInfo& row : m_rows)
        if (row.character == character)
            return &row;
    return nullptr;
}

// Gives row i to fighter i, up to the number of rows, after clearing whatever the last opening
// left.
void puiStateInGameFightDamageInfo::startOpen()
{
    resetScreen();
    const pgmFightManager* fights = stateInGameFightDamageInfoFightManager();
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    bool controlledHasRow = false;
    const int32_t count = fights ? fights->getFightingCharacterCount() : 0;
    for (int32_t i = 0; i < count && i < kRowCount; ++i)
    {
        const pgmFightingCharacter* fighter = fights->getFightingCharacterAt(i);
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter ? fighter->getActor() : nullptr);
        m_rows[i].character = character;
        // The null test keeps an empty fighter from matching when there is no controlled character
        // either.
        controlledHasRow = controlledHasRow || (character && character == controlled);
    }
    // A controlled character outside the fight takes row 0 over; the fighter that had it is given
    // a free row by updateOpen, if one is left.
    if (controlled && !controlledHasRow)
        m_rows[0].character = controlled;
    guiState::startOpen();
}

// Opening has no animation of its own and moves on at its first update.
void puiStateInGameFightDamageInfo::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameFightDamageInfo::onOpened()
{
    puiState::onOpened();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, true);
}

void puiStateInGameFightDamageInfo::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameFightDamageInfo::onClosed()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    puiState::onClosed();
}

// Starts one report in a free slot of the row. The head position is read once here, so the text
// stays over the place where it began even if the character walks on.
void puiStateInGameFightDamageInfo::startText(puiControlDamageInfo& row, const pgmCharacterQuickInfo& info)
{
    Zendel::zdiGuiService* service = guiGuiService();
    puiDamageInfo* text = row.freeText();
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(row.character);
    // A sixteenth text at once is dropped.
    if (!service || !text || !character || !character->getGraphicController())
        return;
    // The distance from the start of the array is the slot's index, which also sets how high the
    // text is stacked.
    const int32_t slot = static_cast<int32_t>(text - row.texts);
    // Only these two kinds bring their own key, and only for them does infoType change the look or
    // the direction.
    const bool fromKey = info.kind == kStatusText || info.kind == kDebugText;
    service->setVisual(text->label.getHandle(), fromKey && info.infoType == 3 ? kInvalidVisual : kNormalVisual);
    text->playAnimation(fromKey && info.infoType == 2 ? "GoDown" : "GoUp");
    text->setVisible(true);
    text->active = true;
    text->stackIndex = slot;
    text->position = character->getCapsuleTop();
    text->critical = info.highlighted;

    // Kinds 2 to 6 index the table from 0: kind 3 takes kAvoidedTexts[1], the dodge text.
    const char* key = "";
    if (fromKey)
        key = info.text.c_str() ? info.text.c_str() : "";
    else if (info.kind >= 2 && info.kind <= 6)
        key = kAvoidedTexts[info.kind - 2];
    // Composed on the stack or pointed at in the host's table: a combat text
    // costs no block.
    char narrow[1024];
    // Declared at this level because shown may point into it until the label is set.
    char16_t wide[1024];
    const char16_t* shown = nullptr;
    bool found = false;
    // A gain of 12.6 reads "13", or "13!" when highlighted. For the other kinds the condition
    // itself looks the key up and leaves the result in shown, which stands as long as narrow is
    // empty.
    if (info.kind == kLifeGain)
        std::snprintf(narrow, sizeof(narrow), "%0.0f%s", info.amount, info.highlighted ? "!" : "");
    else if (shown = puiHostText(key, found); !found && info.kind != kDebugText)
        std::snprintf(narrow, sizeof(narrow), "< ErrorLoc : %s >", key);
    else
        narrow[0] = '\0';
    // A composed text replaces the looked-up one; if it cannot be converted the label is left
    // blank.
    if (narrow[0] && CommonCore::zdStringUtil::toUniString(narrow, wide, 1024))
        shown = wide;
    else if (narrow[0])
        shown = nullptr;
    text->label.setTextWide(shown ? shown : u"");
}

void puiStateInGameFightDamageInfo::updateOpen(const gcoFrameData* frame)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const pgmFightManager* fights = stateInGameFightDamageInfoFightManager();
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    // The rows are left as they are when there is no service or no fight manager.
    if (!service || !fights)
    {
        puiState::updateOpen(frame);
        return;
    }
    // Rows of characters that left the fight go (the controlled one stays).
    for (puiControlDamageInfo& row : m_rows)
        if (row.character && row.character != controlled && !isFighter(row.character))
            row.reset();
    // Every fighter gets a row.
    for (int32_t i = 0; i < fights->getFightingCharacterCount(); ++i)
    {
        const pgmFightingCharacter* fighter = fights->getFightingCharacterAt(i);
        gcoGameActor* actor = fighter ? fighter->getActor() : nullptr;
        if (findRow(actor))
            continue;
        puiControlDamageInfo* free = nullptr;
        for (puiControlDamageInfo& row : m_rows)
            if (!row.character)
            {
                free = &row;
                break;
            }
        if (!pgmGAcCharacter::fromActor(actor) || !free)
        {
            puiState::updateOpen(frame);
            return;
        }
        free->character = actor;
    }
    // What the characters' states report, the oldest first on screen.
    CommonCore::zdVector<pgmCharacterQuickInfo>& infos = m_infos;
    // One vector serves all rows, so it is emptied before each state adds its reports.
    for (puiControlDamageInfo& row : m_rows)
    {
        pgmCharacterState* state = pgmGetCharacterState(row.character);
        if (!state)
            continue;
        infos.clear();
        state->takeQuickInfos(infos);
        // Walked from the end, so when the slots run out it is the front of the list that is
        // dropped.
        for (int32_t i = infos.getCount() - 1; i >= 0; --i)
            if (infos[i].kind != kLifeLoss)
                startText(row, infos[i]);
    }
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    for (puiControlDamageInfo& row : m_rows)
        for (puiDamageInfo& text : row.texts)
        {
            if (!text.active)
                continue;
            // The animation is the text's only clock: when it stops, the slot is reset.
            if (!text.isAnimationPlaying())
            {
                text.reset();
                continue;
            }
            const float world[3] = {text.position.x, text.position.y, text.position.z};
            float hud[3] = {0.0f, 0.0f, 0.0f};
            // Starts as true so that without a host the texts are hidden instead of placed at
            // zero.
            bool offView = true;
            if (host)
                host->projectToHud(world, hud, offView);
            if (offView)
            {
                // Only hidden, still active: it shows again if its point returns to view before
                // the animation ends.
                text.setVisible(false);
                continue;
            }
            text.setVisible(true);
            // Centred on the point and lifted. With hud y 300, a label 20 high and stack index 3,
            // y is 300 - 35 - 30 = 235.
            const float position[3] = {hud[0] - text.getWidth() / 2.0f,
                                       hud[1] - kRise - text.stackIndex * text.label.getHeight() * 0.5f, hud[2]};
            text.setPosition(position);
        }
    puiState::updateOpen(frame);
}
} // namespace ZendelGame
