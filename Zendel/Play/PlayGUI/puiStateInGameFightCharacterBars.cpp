/*
 * Turns the character's state into three bars, their labels and a level-up button. load() finds
 * the controls once and keeps their handles; updateOpen() then reads the state at each frame and
 * writes experience, life and concentration in turn. Messages write no bar values: they switch the
 * button, choose its key hint or reset the gain label. m_gainTimer and m_lastPending carry the
 * gain label from frame to frame, and updateTrail() does the same for the two trails through
 * references to their members.
 */
#include "Play/PlayGUI/puiStateInGameFightCharacterBars.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoExperienceController.h"

#include <algorithm>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightCharacterBars::s_classDefinition;
const char* puiStateInGameFightCharacterBars::getRegisteredName() { return "puiStateInGameFightCharacterBars"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightCharacterBars =
    puiStateInGameFightCharacterBars::s_classDefinition.initAbstract(
        &puiStateInGameFightPanel::s_classDefinition, sizeof(puiStateInGameFightCharacterBars),
        &puiStateInGameFightCharacterBars::getRegisteredName);

namespace
{
bool isDeviceChange(const gcoGameEvent* event) { return event->kind == 3 && (event->code == 9 || event->code == 10); }

// The level's end or the game state backed up: the gain label starts over.
bool isExperienceReset(const gcoGameEvent* event)
{
    return (event->kind == 2 && event->code == 8) || (event->kind == gcoGameEventKind::GAMEPLAY && event->code == 35);
}

// The format must take exactly one int. A zero label handle is skipped, so a control that was not
// found costs nothing.
void stateInGameFightCharacterBarsSetNumber(Zendel::zdiGuiHandle label, const char* format, int value)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !label)
        return;
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    service->setText(label, text, 0);
}
} // namespace

puiStateInGameFightCharacterBars::puiStateInGameFightCharacterBars(const char* tag)
    : puiStateInGameFightPanel("puiStateInGameFightCharacterBars", kId, tag, "_bars")
{
}

void puiStateInGameFightCharacterBars::load()
{
    loadPanelScene();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        m_life.setHandle(service->findControlDeep("ctrl_fight_bars_life", m_scene));
        m_experience.setHandle(service->findControlDeep("ctrl_fight_bars_experience", m_scene));
        m_concentration.setHandle(service->findControlDeep("ctrl_fight_bars_power", m_scene));
        m_lifeLabel = service->findControlDeep("lab_fight_life", m_scene);
        m_concentrationLabel = service->findControlDeep("lab_fight_power", m_scene);
        m_experienceLabelScene = service->findControlDeep("scn_lab_fight_exp", m_scene);
        // Searched inside the scene found just before, so the two lookups must keep this order.
        m_experienceLabel = service->findControlDeep("lab_fight_exp", m_experienceLabelScene);
        // Hidden until the first gain is announced; after that the fades and the opacity of the
        // surrounding scene decide whether it can be seen.
        service->setVisible(m_experienceLabel, false);
    }
    // Must follow the handle setup, since showLevelUp() reaches the level-up animation through the
    // experience control.
    showLevelUp(false);
    guiState::load();
}

// Switches the button, its animation and both highlights together. Hiding also drops
// m_levelUpPending, which lets updateOpen() make the gain label opaque again.
void puiStateInGameFightCharacterBars::showLevelUp(bool on)
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        const Zendel::zdiGuiHandle button = service->findControlDeep("but_fight_level_up", m_scene);
        const Zendel::zdiGuiHandle anim =
            service->findControlDeep("scn_level_up_anim", service->getContentControl(m_experience.getHandle()));
        service->setVisible(button, on);
        guiControlItem(button).setFocused(true);
        service->setHighlight(button, "XuiVisual_highlight", on);
        service->setVisible(anim, on);
        service->setHighlight(service->findControlDeep("img_anim", anim), "XuiVisual_highlight", on);
    }
    m_levelUpShown = on;
    if (!on)
        m_levelUpPending = false;
}

// The skill book is reached by a different action in each input mode, so the key token is chosen
// again at a device change. startOpen() calls this too, so the hint is set without waiting for
// such an event.
void puiStateInGameFightCharacterBars::refreshLevelUpHint()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const Zendel::zdiGuiHandle button =
        service->getContentControl(service->findControlDeep("but_fight_level_up", m_scene));
    const Zendel::zdiGuiHandle label =
        service->findControlDeep("lab_input", service->findControlDeep("scn_input_pc", button));
    service->setTextWide(label, puiIsPcMouseMode() ? u"@KEY(OPEN_BOOK_SKILLS)" : u"@KEY(OPEN_CLOSE_BOOK)");
}

// Shared by the open and closed handlers, so a level-up or a reset that arrives while the bars are
// closed is not lost.
void puiStateInGameFightCharacterBars::handleMessage(const guiMessage& message)
{
    if (message.kind == kShowLevelUp)
        showLevelUp(true);
    else if (message.kind == kHideLevelUp)
        showLevelUp(false);
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return;
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    if (isDeviceChange(event))
        refreshLevelUpHint();
    else if (isExperienceReset(event))
    {
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->playAnimation(m_experienceLabelScene, "EndFadeOut", 1.0f);
        m_gainTimer = kGainTimer;
        // -1 means that no amount has been seen: the next update records the pending experience
        // without announcing it, so points already there after a reset do not appear as a new
        // gain.
        m_lastPending = -1;
    }
}

void puiStateInGameFightCharacterBars::onMessage(const guiMessage& message)
{
    handleMessage(message);
    puiState::onMessage(message);
}

void puiStateInGameFightCharacterBars::onMessageWhileClosed(const guiMessage& message)
{
    handleMessage(message);
    puiState::onMessageWhileClosed(message);
}

void puiStateInGameFightCharacterBars::startOpen()
{
    guiState::startOpen();
    refreshLevelUpHint();
}

void puiStateInGameFightCharacterBars::updateOpening(const gcoFrameData*)
{
    showScene(true);
    nextTransitionPhase();
}

// Say life falls from 80 to 50: the trail holds 80 for 0.6 seconds, then loses 7.5 in a frame of
// 0.1 seconds and reaches 50 after about 0.4 seconds more. Percent, trail and last share one
// scale, and the time of the last loss is kept by the caller.
void puiStateInGameFightCharacterBars::updateTrail(float percent, float& trail, float& last, double& lastDecrease,
                                                   const gcoFrameData* frame)
{
    // Compared before last is overwritten. A further loss during the wait or the fall sets the
    // time again, so the trail pauses anew where it stands.
    if (percent < last)
        lastDecrease = frame->time;
    last = percent;
    // The members start at -1, so the first call lifts the trail to the value here and counts no
    // loss.
    if (trail < percent)
        trail = percent;
    // The max stops the trail at the value when a long frame would carry it below.
    if (percent < trail && frame->time - lastDecrease > kTrailDelay)
        trail = std::max(trail - kTrailSpeed * frame->durations[1], percent);
}

void puiStateInGameFightCharacterBars::updateOpen(const gcoFrameData* frame)
{
    pgmGAcCharacter* character = findCharacter();
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    Zendel::zdiGuiService* service = guiGuiService();
    // Without a character state the bars keep their last values, but the base update must still
    // run.
    if (!state || !frame || !service)
    {
        puiState::updateOpen(frame);
        return;
    }

    // Experience: the banked part of the level, and the gain it will reach.
    const pgmGCoExperienceController* levels = state->getExperienceController();
    const float xp = state->getExperience();
    const float pending = state->getIntermediateExperience();
    float levelStart = 0.0f;
    const int32_t level = levels ? levels->getLevelForExperience(xp, &levelStart) : 0;
    const float span = levels ? levels->getLevelRecord(level).span : 0.0f;
    // With a level starting at 1000 and a span of 500, 1100 points give 20 percent, and 150
    // pending points put the preview at 50. A gain beyond the level's end is held at 100, and a
    // zero span gives 0 instead of a division by zero.
    const auto share = [&](float amount)
    { return span > 0.0f ? std::clamp((amount - levelStart) / span * 100.0f, 0.0f, 100.0f) : 0.0f; };
    m_experience.setProgressPercent(share(xp));
    const float preview = share(xp + pending);

    // Whole points are compared, so a change from 12.3 to 12.9 does not restart the label.
    const int32_t whole = CommonCore::truncateToInt32(pending);
    if (whole != m_lastPending)
    {
        if (m_lastPending != -1)
        {
            // A pending amount back at zero fades the label out and parks the timer. Any other
            // change sets the delay again, so gains in quick succession are announced once, as
            // their total.
            if (whole == 0)
            {
                m_gainTimer = kGainTimer;
                service->playAnimation(m_experienceLabelScene, "StartFadeOut", 1.0f);
            }
            else
                m_gainTimer = kGainDelay;
        }
        m_lastPending = whole;
    }
    // The timer has three ranges. Above 0.4 it is parked and the preview follows the state; from
    // 0.4 down to 0 it counts down while the preview holds its old value; at 0 or less the gain is
    // announced and the timer parked at 1.4. The comparison must be strict, or a timer just set to
    // 0.4 would never count down.
    if (m_gainTimer > kGainDelay)
        m_experience.setProgressPercentSecondary(preview);
    else if (m_gainTimer > 0.0f)
        m_gainTimer -= frame->durations[1];
    else
    {
        m_experience.setProgressPercentSecondary(preview);
        stateInGameFightCharacterBarsSetNumber(m_experienceLabel, "+%d", whole);
        service->setVisible(m_experienceLabel, true);
        guiSoundCue("ui_ingame_xp_gain", "bk_ui.pgz").play(0);
        service->playAnimation(m_experienceLabelScene, "StartFadeIn", 4.0f);
        // A gain announced while the level-up button is shown is kept out of sight: the flag sets
        // the label scene's opacity to 0 until showLevelUp(false) clears it.
        if (m_levelUpShown)
            m_levelUpPending = true;
        m_gainTimer = kGainTimer;
    }
    service->setOpacity(m_experienceLabelScene, m_levelUpPending ? 0.0f : 1.0f);

    // Life: a wounded character below one point still shows 1.
    const float life = state->getLifeRatio() * 100.0f;
    m_life.setProgressPercent(life);
    const float points = state->getLife();
    stateInGameFightCharacterBarsSetNumber(m_lifeLabel, "%d",
                                           points > 0.0f && points < 1.0f ? 1 : CommonCore::truncateToInt32(points));
    updateTrail(life, m_lifeTrail, m_lastLife, m_lastLifeDecrease, frame);
    m_life.setProgressPercentSecondary(m_lifeTrail);

    // Concentration; past its maximum the label counts the rage left.
    const float maximum = state->getConcentrationMax();
    // 30 points of 40 give 75 percent; a maximum of zero gives an empty bar instead of a division
    // by zero.
    const float concentration = maximum > 0.0f ? state->getConcentration() * 100.0f / maximum : 0.0f;
    m_concentration.setProgressPercent(concentration);
    // The limit lies just above 1, so an exactly full bar still shows its points. Beyond it, a
    // rage ratio of 0.25 is shown as 75.
    if (state->getConcentrationRatio() < 1.01f)
        stateInGameFightCharacterBarsSetNumber(m_concentrationLabel, "%d",
                                               CommonCore::truncateToInt32(state->getConcentration()));
    else
        stateInGameFightCharacterBarsSetNumber(m_concentrationLabel, " Boom:%d",
                                               CommonCore::truncateToInt32(100.0f - state->getRageRatio() * 100.0f));
    updateTrail(concentration, m_concentrationTrail, m_lastConcentration, m_lastConcentrationDecrease, frame);
    m_concentration.setProgressPercentSecondary(m_concentrationTrail);

    puiState::updateOpen(frame);
}

void puiStateInGameFightCharacterBars::startClose()
{
    // Also clears m_levelUpShown and m_levelUpPending, so the next opening starts without the
    // button unless a message shows it again.
    showLevelUp(false);
    puiState::startClose();
}

void puiStateInGameFightCharacterBars::updateClosing(const gcoFrameData*)
{
    showScene(false);
    nextTransitionPhase();
}

void puiStateInGameFightCharacterBars::onClosed() { puiState::onClosed(); }
} // namespace ZendelGame
