/*
 * Shows life bars over the heads of chosen characters, a separate bar for a boss, and in the
 * active pause the name, attack and armor of the current target. Each open frame ages the
 * line-of-sight table, renews the queries for the living fighters, then runs one of two selections
 * according to the controlled character's definition. A selection hides all entries, calls showBar
 * for each character it wants, and lets go of the entries nobody took. An entry that stays with
 * its character keeps its life trail from frame to frame. The details come last, since they are
 * added to an entry the selection has filled.
 */
#include "Play/PlayGUI/puiStateInGameFightInfo.h"

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInGameFight.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightInfo::s_classDefinition;
const char* puiStateInGameFightInfo::getRegisteredName() { return "puiStateInGameFightInfo"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightInfo =
    puiStateInGameFightInfo::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateInGameFightInfo), &puiStateInGameFightInfo::getRegisteredName);

namespace
{
// Head-bar looks by mob type (NORMAL, ELITE, BOSS), then the companions'.
constexpr const char* kVisualNames[4] = {"XuiProgressBar_hud_ene_hp", "XuiProgressBar_hud_ene_elite_hp",
                                         "XuiProgressBar_hud_ene_boss_hp", "XuiProgressBar_hud_comp_hp"};
// Index of the companions' look, in kVisualNames and in m_visuals alike.
constexpr int32_t kCompanionVisual = 3;
// Characters of this mob type use the single m_boss entry, not one of the head entries.
constexpr int32_t kBossMobType = 2;
// The control value in a character's definition that picks focusSelection; with another value
// normalSelection runs.
constexpr int32_t kFocusControl = 1;
constexpr int32_t kStateInGameFightInfoEnemySide = 1;
constexpr int32_t kNeutralSide = 2;
constexpr int32_t kHiddenStatus = 4;
// The status icons by status id.
constexpr const char* kStatusIcons[4] = {"img_ico_malus_bleeding.png", "img_ico_malus_blind.png",
                                         "img_ico_malus_desease.png", "img_ico_malus_stun.png"};
// Head bars: full size up to this distance, then shrinking with it.
constexpr float kFullSizeDistance = 600.0f;
constexpr float kBarWidth = 125.0f;
constexpr float kBarMinWidth = 33.0f;
constexpr float kBarHeight = 15.0f;
constexpr float kBarMinHeight = 4.0f;
// Time without a new loss before the trail starts to shrink.
constexpr double kTrailDelay = 0.6;
// In percent points of life: a frame lasting 0.02 takes 1.5 points off the trail.
constexpr float kTrailSpeed = 75.0f;

pgmFightingCharacter* fighterOf(const gcoGameActor* actor)
{
    const pgmFightManager* fights = pgmFightManager::getInstance();
    return fights && actor ? fights->getFightingCharacter(actor) : nullptr;
}

// An actor that is not in the fight is on no side, so this is false for it whatever side is asked.
bool isOnSide(const gcoGameActor* actor, int32_t side)
{
    const pgmFightingCharacter* fighter = fighterOf(actor);
    return fighter && fighter->getSide() == side;
}

void formatValue(char* out, size_t size, float value) { std::snprintf(out, size, "%0.0f", value); }
} // namespace

puiStateInGameFightInfo::puiStateInGameFightInfo() : puiState("puiStateInGameFightInfo", kId) {}

// Goes by the side held in the current fight, so it is false for everyone outside one.
bool puiStateInGameFightInfo::isEnemy(const gcoGameActor* actor) const
{
    return isOnSide(actor, kStateInGameFightInfoEnemySide);
}

// Finds the controls of one entry once, so that the frame code works with handles and does no
// search by name.
void puiStateInGameFightInfo::bindEntry(HeadEntry& entry, Zendel::zdiGuiHandle handle)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    entry.control.setHandle(handle);
    service->setVisible(handle, false);
    const Zendel::zdiGuiHandle content = service->getContentControl(handle);
    float size[2] = {0.0f, 0.0f};
    service->getSize(content, size);
    // The control takes the size of the scene inside it.
    service->setSize(handle, size[0], size[1]);
    entry.bar.setHandle(service->findControlDeep("ctrl_life_bar", content));
    entry.name = service->findControlDeep("lab_name", content);
    entry.attack = service->findControlDeep("grp_attack", content);
    for (int32_t i = 0; i < 2; ++i)
    {
        char name[16];
        std::snprintf(name, sizeof(name), "scn_attack_%d", i);
        AttackRow& row = entry.attackRows[i];
        // Both attack rows use the same inner names, so each search below starts from the row's
        // own scene and not from the entry.
        row.scene = service->findControlDeep(name, entry.attack);
        row.value = service->findControlDeep("lab_value", row.scene);
        row.image = service->findControlDeep("ctl_image", row.scene);
    }
    entry.armor = service->findControlDeep("grp_armor", content);
    entry.armorLabel = service->findControlDeep("lab_armor", entry.armor);
    entry.states = service->findControlDeep("scn_states", content);
    for (int32_t i = 0; i < 4; ++i)
    {
        char name[16];
        std::snprintf(name, sizeof(name), "ctl_state%d", i);
        entry.stateIcons[i] = service->findControlDeep(name, entry.states);
    }
}

// Binds the head entries and the boss entry to their controls. Nothing is bound without the
// service, and the base load is then not reached.
void puiStateInGameFightInfo::load()
{
    // A fight's characters are checked with ranges made here.
    m_sight.reserve(kSightRoom);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    loadOwnSubScene(puiStateInGameFight::kSceneFile, "scn_fight_info");
    guiState::setVisible(true);
    service->setVisible(m_scene, false);
    // Kept in the order of kVisualNames, because takeEntry uses the mob type directly as index.
    for (int32_t i = 0; i < 4; ++i)
        m_visuals[i] = service->findVisual(kVisualNames[i]);
    for (int32_t i = 0; i < kEntryCount; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "ctrl_fight_info%d", i);
        bindEntry(m_entries[i], service->findControlDeep(name, m_scene));
    }
    bindEntry(m_boss, service->findControlDeep("ctrl_boss_lifebar", m_scene));
    // Set once here for the boss; takeEntry sets mode 0 on head entries each time one is handed
    // out.
    m_boss.bar.setProgressMode(1);
    service->setVisible(m_scene, false);
    // Room for the usual name, so that the details of a new target ask for
    // no block during the fight.
    m_detailsName.reserve(kDetailsNameRoom);
    guiState::load();
}

// The level's end is handled the same way whether the state is open or closed, then the base gets
// the message.
void puiStateInGameFightInfo::onMessage(const guiMessage& message)
{
    onMessageWhileClosed(message);
    puiState::onMessage(message);
}

// The level's end: every pending query goes.
void puiStateInGameFightInfo::onMessageWhileClosed(const guiMessage& message)
{
    // param2 is read as an event pointer below, which holds only for host events, so the kind must
    // be tested first.
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return;
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    if (event->kind == 2 && event->code == 8)
        m_sight.clear();
}

// The scene is shown and the phase ends at the first update; updateClosing does the reverse.
void puiStateInGameFightInfo::updateOpening(const gcoFrameData*)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, true);
    nextTransitionPhase();
}

void puiStateInGameFightInfo::updateClosing(const gcoFrameData*)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    nextTransitionPhase();
}

// Falls back to a default vector when there is no game manager or no camera actor.
CommonCore::zdVec3 puiStateInGameFightInfo::cameraPoint() const
{
    const pmaGameManager* game = pmaGameManager::getInstance();
    const gcoGameActor* camera = game ? gcoInstanceAs<gcoGameActor>(game->getCamera()) : nullptr;
    return camera ? camera->getPosition() : CommonCore::zdVec3();
}

// Hides every part and clears the used mark, but leaves the character and the trail, so that an
// entry taken again in the same frame carries on where it was.
void puiStateInGameFightInfo::hideEntry(HeadEntry& entry)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    service->setVisible(entry.control.getHandle(), false);
    service->setVisible(entry.bar.getHandle(), false);
    service->setVisible(entry.name, false);
    service->setVisible(entry.attack, false);
    service->setVisible(entry.armor, false);
    service->setVisible(entry.states, false);
    entry.used = false;
}

// Must come before the first showBar of a frame: a later call would hide bars already shown and
// clear their used marks.
void puiStateInGameFightInfo::beginSelection()
{
    for (HeadEntry& entry : m_entries)
        hideEntry(entry);
    hideEntry(m_boss);
}

// Must follow the last showBar. It unties the characters that were not chosen this frame, which is
// what makes their entries free for others.
void puiStateInGameFightInfo::endSelection()
{
    for (HeadEntry& entry : m_entries)
        if (!entry.used)
            entry.character = nullptr;
    if (!m_boss.used)
        m_boss.character = nullptr;
}

// Free entries hold null, so a null character is turned away first or it would match one of them.
const puiStateInGameFightInfo::HeadEntry* puiStateInGameFightInfo::findEntry(const gcoGameActor* character) const
{
    if (!character)
        return nullptr;
    if (m_boss.character == character)
        return &m_boss;
    for (const HeadEntry& entry : m_entries)
        if (entry.character == character)
            return &entry;
    return nullptr;
}

// Gives the entry a character already holds, else the boss entry for a boss, else a free head
// entry, and null when none is free. Whichever is returned is marked used, which keeps it through
// endSelection.
puiStateInGameFightInfo::HeadEntry* puiStateInGameFightInfo::takeEntry(pgmGAcCharacter* character)
{
    if (HeadEntry* held = const_cast<HeadEntry*>(findEntry(character)))
    {
        held->used = true;
        return held;
    }
    const pliCharacter* definition = character->getCharacterElement();
    // A character without a definition is treated as mob type 0, the normal look.
    const int32_t mobType = definition ? static_cast<int32_t>(definition->mobType) : 0;
    if (mobType == kBossMobType)
    {
        m_boss.used = true;
        return &m_boss;
    }
    Zendel::zdiGuiService* service = guiGuiService();
    for (HeadEntry& entry : m_entries)
    {
        // An entry still tied to a character of the last frame is not free, even if that one is
        // not chosen now; endSelection releases it for the next frame.
        if (entry.used || entry.character)
            continue;
        entry.used = true;
        // The character stays null for now: showBar sees the difference, ties the entry to the
        // character and starts its trail at the present life.
        entry.character = nullptr;
        entry.bar.setProgressMode(0);
        if (service)
        {
            service->resetBar(entry.bar.getHandle());
            service->setSceneInput(entry.bar.getHandle(), 0);
            pgmGAcGameState* gameState = puiGetGameState();
            Zendel::zdiGuiHandle visual = 0;
            if (gameState && gameState->isCompanion(character))
                visual = m_visuals[kCompanionVisual];
            // The companion look goes before the mob type; the mob type serves only if no
            // companion look applies or its visual was not found.
            if (!visual && mobType >= 0 && mobType < 3)
                visual = m_visuals[mobType];
            service->setTextureFromHandle(entry.bar.getHandle(), visual);
        }
        return &entry;
    }
    return nullptr;
}

// Packs the known statuses into the four icons from the left, then hides the rest. The icons are
// filled even when the group stays hidden, because showDetails may show the group later in the
// same frame.
void puiStateInGameFightInfo::fillStates(HeadEntry& entry, pgmGAcCharacter* character, bool statusIcons)
{
    Zendel::zdiGuiService* service = guiGuiService();
    pgmCharacterState* state = character->getCharacterState();
    if (!service || !state)
        return;
    CommonCore::zdVector<int32_t>& ids = m_stateIds;
    ids.clear();
    state->getStateIcons(ids);
    int32_t shown = 0;
    for (int32_t i = 0; i < ids.getCount() && shown < 4; ++i)
    {
        const int32_t id = ids[i];
        // Skipped ids use no slot: with ids 4, 1, 3 the first icon is blind, the second stun, and
        // the last two are hidden.
        if (id == kHiddenStatus || id < 0 || id > 3)
            continue;
        service->setImage(entry.stateIcons[shown], kStatusIcons[id]);
        service->setVisible(entry.stateIcons[shown], true);
        ++shown;
    }
    for (int32_t i = shown; i < 4; ++i)
        service->setVisible(entry.stateIcons[i], false);
    service->setVisible(entry.states, statusIcons);
}

// Shows one character's bar and moves its trail on. Targets may be handed in unchecked, since an
// actor that is no character ends the call before an entry is taken.
void puiStateInGameFightInfo::showBar(gcoGameActor* actor, float opacity, float size, bool statusIcons,
                                      const gcoFrameData* frame)
{
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!character || !service || !frame)
        return;
    // Taken before the sight test, so a character that is briefly hidden keeps its entry and its
    // trail.
    HeadEntry* entry = takeEntry(character);
    pgmCharacterState* state = character->getCharacterState();
    if (!entry || !state)
        return;
    const CommonCore::zdVec3 head = character->getCapsuleTop();
    // The boss bar skips the sight test, the projection and the sizing, and keeps the place it has
    // in the scene.
    const bool boss = entry == &m_boss;
    if (!boss)
    {
        // In front of the camera and in its sight, or no bar.
        pgmGAcGameState* gameState = puiGetGameState();
        const pgmGAcCamera* camera = gameState ? gameState->getCamera() : nullptr;
        const CommonCore::zdVec3 eye = camera ? camera->getPosition() : cameraPoint();
        CommonCore::zdVec3 direction;
        gcoCameraHelpers::getCamDirection(gcoCameraHelpers::getActiveCamera(), direction);
        const CommonCore::zdVec3 towards = head - eye;
        // Negative when the head is behind the camera: looking along (0, 0, 1) at a head 5 behind
        // gives -5. The test below then hides the bar without asking for a sight check.
        const float facing = direction.x * towards.x + direction.y * towards.y + direction.z * towards.z;
        if (facing < 0.0f || m_sight.check(character, kSightMask, false, 1, head, eye) != puiLineOfSightTable::kClear)
        {
            // Leaving here also skips the life update, so the trail stands still while the
            // character is out of sight.
            service->setVisible(entry->control.getHandle(), false);
            return;
        }
    }
    service->setVisible(entry->control.getHandle(), true);
    // Name, attack and armor start hidden for each bar; showDetails turns them on for its one
    // target afterwards.
    service->setVisible(entry->name, false);
    service->setVisible(entry->attack, false);
    service->setVisible(entry->armor, false);
    service->setVisible(entry->bar.getHandle(), true);
    if (boss)
        opacity = 1.0f;
    else if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        const float world[3] = {head.x, head.y, head.z};
        float hud[3] = {0.0f, 0.0f, 0.0f};
        bool offView = false;
        host->projectToHud(world, hud, offView);
        const CommonCore::zdVec3 away = head - cameraPoint();
        const float distance = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        // At distance 1200 k is 0.5, so a bar of size 1 is 62.5 by 7.5. At 3000 k is 0.2 and the
        // minimums hold: 33 by 4. The test for zero avoids a division by zero when camera and head
        // coincide.
        const float k = distance > 0.0f ? std::min(kFullSizeDistance / distance, 1.0f) : 1.0f;
        // The minimum width grows with size while the minimum height does not: at size 1.5 the
        // smallest bar is 49.5 by 4.
        const float width = size * std::max(kBarWidth * k, kBarMinWidth);
        const float height = std::max(kBarHeight * k * size, kBarMinHeight);
        // Half the width is taken off so that the bar is centred on the head.
        const float position[3] = {hud[0] - width / 2.0f, hud[1], hud[2]};
        service->setPosition3(entry->control.getHandle(), position);
        entry->bar.setSize(width, height);
        entry->width = width;
        entry->height = height;
    }

    const float life = state->getLifeRatio() * 100.0f;
    // Every further loss moves this time on, so a series of hits keeps the trail waiting until the
    // last one.
    if (life < entry->lastLife)
        entry->lastDecrease = frame->time;
    entry->lastLife = life;
    entry->bar.setProgressPercent(life);
    // A new character in this entry starts with no trail, instead of one left from the life of the
    // character before it.
    if (entry->character != character)
    {
        entry->character = character;
        entry->trail = life;
    }
    // If life falls from 80 to 50, the trail stays at 80 for the delay, then shrinks by 1.5 a
    // frame at 0.02 per frame and stops at 50 after 20 frames. The max keeps it from passing below
    // the life.
    if (life < entry->trail && frame->time - entry->lastDecrease > kTrailDelay)
        entry->trail = std::max(entry->trail - kTrailSpeed * frame->durations[1], life);
    entry->bar.setProgressPercentSecondary(entry->trail);
    service->setOpacity(entry->bar.getHandle(), opacity);
    fillStates(*entry, character, statusIcons);
}

// Shows the enemy picked by the controlled character, the one picked by the other player's
// character, and in the active pause the remaining living enemies. Targets that are not enemies
// get no bar.
void puiStateInGameFightInfo::normalSelection(pgmGAcCharacter* controlled, const gcoFrameData* frame)
{
    beginSelection();
    pgmGAcGameState* gameState = puiGetGameState();
    gcoGameActor* first = controlled->getTargetByType(pgmTargetKind_GUI_SELECTION);
    if (first && isEnemy(first))
        showBar(first, 1.0f, 1.5f, false, frame);
    else
        first = nullptr;
    pgmGAcCharacter* other = gameState ? gameState->getOtherPlayerCharacter() : nullptr;
    gcoGameActor* second = other ? other->getTargetByType(pgmTargetKind_GUI_SELECTION) : nullptr;
    // The opacity is a constant of about 0.85, so the other player's target looks slightly
    // fainter, and it is smaller too. An enemy both have picked keeps the larger bar.
    if (second && second != first && isEnemy(second))
        showBar(second, (std::cos(0.8f) + 1.0f) / 2.0f, 1.0f, false, frame);
    else
        second = nullptr;
    // In the tactical pause every living enemy shows its life.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    if (gameState && gameState->isActivePause() && fights)
        for (int32_t i = 0; i < fights->getFightingCharacterCount(); ++i)
        {
            const pgmFightingCharacter* fighter = fights->getFightingCharacterAt(i);
            gcoGameActor* actor = fighter ? fighter->getActor() : nullptr;
            // The two targets are passed over because a second showBar would set them back to size
            // 1 and full opacity.
            if (!actor || actor == first || actor == second || !pgmGetCharacterState(actor) ||
                !pgmFightManager::isActorAlive(actor) || fighter->getSide() != kStateInGameFightInfoEnemySide)
                continue;
            showBar(actor, 1.0f, 1.0f, false, frame);
        }
    endSelection();
}

// Shows the locked, automatic, companion and mouse-over targets without asking their side, so
// neutrals and allies can have a bar here, and with status icons.
void puiStateInGameFightInfo::focusSelection(pgmGAcCharacter* controlled, const gcoFrameData* frame)
{
    beginSelection();
    gcoGameActor* locked = controlled->getTargetByType(pgmTargetKind_LOCKED_TARGET);
    gcoGameActor* automatic = controlled->getTargetByType(pgmTargetKind_AUTO_TARGET);
    showBar(locked, 1.0f, 1.0f, true, frame);
    // When both targets are the same actor, a second call would fade its bar to half.
    if (automatic != locked)
        showBar(automatic, 0.5f, 1.0f, true, frame);
    // The parent is used as the fight display only if its id matches. Once the latch is set, later
    // frames no longer depend on this test.
    if (const puiStateInGameFight* display = static_cast<const puiStateInGameFight*>(getParent());
        display && display->getId() == puiStateInGameFight::kId && display->isFightDisplayNeeded(false))
        m_secondaryLatch = true;
    const pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(controlled);
    if (m_secondaryLatch && skills && !skills->getBlockMainActions())
        showBar(controlled->getTargetByType(pgmTargetKind_AUTO_TARGET_COMPANION), 1.0f, 1.0f, true, frame);
    // Comes last, so pointing at the automatic target brings its faded bar back to full opacity.
    showBar(controlled->getTargetByType(pgmTargetKind_MOUSE_OVER), 1.0f, 1.0f, true, frame);
    endSelection();
}

// Composes the name only when the character or its definition has changed since the last call. The
// returned reference is to the member, which the next change overwrites.
const CommonCore::zdUniString& puiStateInGameFightInfo::detailsName(pgmGAcCharacter* character)
{
    const pliCharacter* definition = character->getCharacterElement();
    if (character == m_detailsCharacter && definition == m_detailsDefinition)
        return m_detailsName;
    m_detailsCharacter = character;
    m_detailsDefinition = definition;
    if (definition && !definition->idDescTag.isEmpty())
    {
        const puiNameKey key(definition->idDescTag.c_str());
        puiComposedText name;
        puiComposedText narrow;
        narrow.addNarrow(key.get());
        puiComposeLocalized(name, narrow.c_str(), narrow.len());
        name.storeIn(m_detailsName);
    }
    else
    {
        // The tag as it stands, composed on the stack and written into the
        // room the name kept.
        puiComposedText missing;
        missing.addNarrow("<ERR_LOC>");
        missing.addNarrow(character->getCharacterTag().c_str());
        missing.storeIn(m_detailsName);
    }
    return m_detailsName;
}

// Adds name, attack and armor to the target's bar during the active pause. It has to run after the
// selection, because a target without an entry gets no details.
void puiStateInGameFightInfo::showDetails(pgmGAcCharacter* controlled)
{
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGAcGameState* gameState = puiGetGameState();
    // The kept name holds only while the same character's details show.
    const pgmGAcCharacter* shownBefore = m_detailsCharacter;
    // Cleared first so that the early returns below drop the kept name; it is put back once a
    // valid target is found.
    m_detailsCharacter = nullptr;
    if (!service || !gameState || !gameState->isActivePause())
        return;
    // The locked target goes before the automatic one.
    gcoGameActor* target = controlled->getTargetByType(pgmTargetKind_LOCKED_TARGET);
    if (!target)
        target = controlled->getTargetByType(pgmTargetKind_AUTO_TARGET);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(target);
    // Details are for enemies and neutrals only.
    if (!character || (!isEnemy(character) && !isOnSide(character, kNeutralSide)))
        return;
    m_detailsCharacter = shownBefore;
    HeadEntry* entry = const_cast<HeadEntry*>(findEntry(character));
    pgmCharacterState* state = character->getCharacterState();
    if (!entry || !state)
        return;
    entry->used = true;

    const CommonCore::zdUniString& name = detailsName(character);
    char attack[32];
    char armor[32];
    formatValue(attack, sizeof(attack), state->getAttribute(pliLibECharacterAttribute_DAMAGE_MELEE_WEAPON));
    // The defense is a ratio shown as a percentage: 0.25 reads "25".
    formatValue(armor, sizeof(armor), state->getAttribute(pliLibECharacterAttribute_DEFENSE_PHY) * 100.0f);
    // The three parts show together or not at all.
    if (name.isEmpty() || !*attack || !*armor)
    {
        service->setVisible(entry->name, false);
        service->setVisible(entry->attack, false);
        service->setVisible(entry->armor, false);
        return;
    }
    service->setVisible(entry->name, true);
    service->setVisible(entry->attack, true);
    service->setVisible(entry->armor, true);
    service->setTextWide(entry->name, name.c_str());
    service->setText(entry->armorLabel, armor, 0);
    // Melee, magic, ranged: only the melee value is known.
    service->setText(entry->attackRows[0].value, attack, 0);
    service->setImage(entry->attackRows[0].image, "img_attack_melee.png");
    service->setVisible(entry->attackRows[0].scene, true);
    service->setVisible(entry->attackRows[1].scene, false);

    // The name centred 28 above the bar; attack and armor 4 below it, 10
    // apart within 15 of margin, centred when wider than the bar.
    const float barWidth = entry->bar.getWidth();
    const float barHeight = entry->bar.getHeight();
    // Read after the texts have been set above, as the placing depends on the widths.
    const float nameWidth = service->getWidth(entry->name);
    const float namePosition[3] = {(barWidth - nameWidth) / 2.0f, -28.0f, 0.0f};
    service->setPosition3(entry->name, namePosition);
    const float attackWidth = service->getWidth(entry->attack);
    const float armorWidth = service->getWidth(entry->armor);
    const float total = 15.0f + attackWidth + 10.0f + armorWidth + 15.0f;
    // With attack and armor 40 wide each, total is 120. A bar of 125 gives start 0, attack at 15
    // and armor at 65; a bar of 62.5 gives start -28.75, attack at -13.75 and armor at 36.25.
    const float start = total > barWidth ? (barWidth - total) / 2.0f : 0.0f;
    const float attackPosition[3] = {start + 15.0f, barHeight + 4.0f, 0.0f};
    const float armorPosition[3] = {start + 15.0f + attackWidth + 10.0f, barHeight + 4.0f, 0.0f};
    service->setPosition3(entry->attack, attackPosition);
    service->setPosition3(entry->armor, armorPosition);
    // normalSelection leaves this group hidden, but fillStates has already filled its icons.
    service->setVisible(entry->states, true);
}

// The sight table is aged before anything asks it, then the selection and the details follow in
// that order. Without a controlled character no selection runs and the entries stay as they are.
void puiStateInGameFightInfo::updateOpen(const gcoFrameData* frame)
{
    m_sight.age(frame ? frame->durations[1] : 0.0f);
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    if (fights && controlled)
    {
        // A query is kept pending for every fighter.
        const CommonCore::zdVec3 eye = cameraPoint();
        for (int32_t i = 0; i < fights->getFightingCharacterCount(); ++i)
        {
            const pgmFightingCharacter* fighter = fights->getFightingCharacterAt(i);
            pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter ? fighter->getActor() : nullptr);
            if (!character || character == controlled || !pgmFightManager::isActorAlive(character))
                continue;
            // The answer is not used here; showBar asks again for the characters it is about to
            // show.
            m_sight.check(character, kSightMask, false, 2, character->getCapsuleTop(), eye);
        }
    }
    if (controlled)
    {
        const pliCharacter* definition = controlled->getCharacterElement();
        // A character without a definition falls to normalSelection.
        if (definition && static_cast<int32_t>(definition->control) == kFocusControl)
            focusSelection(controlled, frame);
        else
            normalSelection(controlled, frame);
        showDetails(controlled);
    }
    if (m_sight.isDebug())
        m_sight.drawDebug();
    puiState::updateOpen(frame);
}
} // namespace ZendelGame
