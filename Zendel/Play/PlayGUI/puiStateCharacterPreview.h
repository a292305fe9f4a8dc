#pragma once
// puiStateCharacterPreview: the game session's preview character shown in a
// 3D view of its owner's scene ("view_character"), the host drawing it each
// frame. Setting a party member places the camera and the two lights of the
// character's preview definition and turns the character to face it; the
// player turns it with the preview keys, the turning buttons or a drag. The
// pose shows the main weapon drawn (1) or sheathed (0). While the
// character's equipment loads, a loading label stands in for it; closing
// waits for the load.

#include "Common/CommonCore/zdLibTypes.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class pgmGAcHUDCharacter;
class pmaGameSessionScope;

class puiStateCharacterPreview : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 48;
    static constexpr int32_t kNoCharacter = 0x7FFFFFFF;
    static constexpr const char* kIdleAnimation = "pla_idle_nor_hud_nw";
    static constexpr const char* kWeaponAnimation = "pla_preview_weapon";

    explicit puiStateCharacterPreview(Zendel::zdiGuiHandle parentScene);
    ~puiStateCharacterPreview() override;

    void load() override;
    void onMessage(const guiMessage&) override {}
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void setCharacter(int32_t index);
    void setPose(int32_t pose) { m_pose = pose; }
    int32_t getPose() const { return m_pose; }
    // Starts the pose's animation on the preview character.
    void applyPose();
    void turn(float degrees);
    // The turning buttons the owner found in its scene.
    void setTurnButtons(Zendel::zdiGuiHandle left, Zendel::zdiGuiHandle right);

    int32_t getCharacterIndex() const { return m_characterIndex; }
    uint32_t getView() const { return m_view; }
    float getTurnAngle() const { return m_angles[2]; }

private:
    void render(const gcoFrameData* frame, bool fromOpen);
    static pgmGAcHUDCharacter* previewCharacter(const pmaGameSessionScope& scope);

    int32_t m_characterIndex = kNoCharacter;
    Zendel::zdiGuiHandle m_parentScene = 0;
    uint32_t m_view = 0;
    Zendel::zdiGuiHandle m_leftButton = 0;
    Zendel::zdiGuiHandle m_rightButton = 0;
    float m_angles[3] = {0.0f, 0.0f, 0.0f};
    guiControlItem m_loadingLabel;
    int32_t m_turnSpeed = 50;
    int32_t m_pose = 0;
    float m_step = 0.0f;
    bool m_reloadAsked = false;
    // The pose names copied into blocks of the host's (a request's name must
    // lie there): copied when the screen loads and kept, so that turning the
    // pose while the screen is up asks for no block.
    bool keepPoseNames();
    CommonCore::zdLibString m_idlePoseName{0};
    CommonCore::zdLibString m_weaponPoseName{0};
};
} // namespace ZendelGame
