// The character preview in a new game of the sample data: the session's
// preview character dressed from the party's equipment (a try-on that
// leaves the hero as he is, then the equipment given to him), shown in the
// host's 3D view with the camera and lights of the hero's preview
// definition, turned by the preview keys at fifty degrees a second whatever
// the frame rate, and drawn each frame by the host in the dressed model.
#include "PlayGUI/FightGuiFixture.h"

#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateCharacterPreview.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcHUDCharacter.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Bodies/pliCharacterPreview.h"
#include "Play/PlayLibrary/Bodies/pliCharacterPreviewLibrary.h"
#include "Play/PlayMain/pmaGameSessionScope.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr int32_t kPreviewRight = 99;
constexpr int32_t kMainWeaponSlot = 8;

constexpr const char* kPreviewScene = R"({ "size": [1280, 720], "controls": [
  { "name": "view_character", "kind": "scene", "position": [800, 100], "size": [400, 560] },
  { "name": "grp_control_plat", "kind": "group", "children": [ { "name": "lab_book_loading", "kind": "label" } ] }
] })";

class CharacterPreviewTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        host.gui().addSceneText("test_preview.gui", kPreviewScene);
        owner = host.gui().loadScene("test_preview.gui");
        host.gui().prepareScene(owner);
        ASSERT_NE(owner, 0u);
        preview = CommonCore::create<puiStateCharacterPreview>("Test\\preview", 1, owner);
        puiStateTop::getInstance()->addChild(preview);
        preview->load();
    }
    // Frames whose input reaches the preview, holding a key in each.
    void turnFrames(int count, float step)
    {
        for (int i = 0; i < count; ++i)
        {
            host.beginInputFrame(nullptr, 0);
            host.input().setKeyState(kPreviewRight, true);
            gcoFrameData data;
            data.durations[0] = data.durations[1] = step;
            preview->dispatchInput(&data);
        }
    }
    static pgmGAcHUDCharacter* previewCharacter()
    {
        const pmaGameSessionScope scope;
        return gcoInstanceAs<pgmGAcHUDCharacter>(scope.getSessionActor(0));
    }
    std::vector<std::string> lastDrawnModel() const
    {
        return host.previewRenders().empty() ? std::vector<std::string>{} : host.previewRenders().back().model;
    }
    // The animation was asked of the object (the host plays it, or refuses
    // a clip its catalogue lacks).
    bool asked(Zendel::zdiEngineId object, const std::string& clip)
    {
        for (const auto& playing : host.animation().playing(object))
            if (playing.clip == clip)
                return true;
        const auto& refusals = host.animation().refusals();
        return std::any_of(refusals.begin(), refusals.end(),
                           [&](const std::string& why) { return why.find(clip) != std::string::npos; });
    }
    static bool wears(const std::vector<std::string>& model, const std::string& file)
    {
        return std::any_of(model.begin(), model.end(),
                           [&](const std::string& part) { return part.find(file) != std::string::npos; });
    }

    Zendel::zdiGuiHandle owner = 0;
    puiStateCharacterPreview* preview = nullptr;
};

TEST_F(CharacterPreviewTest, ShowsTheSessionCharacterInTheHostsViewWithItsPreviewSettings)
{
    pgmGAcHUDCharacter* character = previewCharacter();
    ASSERT_NE(character, nullptr);
    ASSERT_EQ(puiGetSessionPartyCharacter(0), hero);
    const ZendelHost::GuiView* view = host.gui().view(preview->getView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->control, host.gui().findControl("view_character", owner));

    preview->open();
    play(3);
    ASSERT_TRUE(preview->isMain());
    {
        const pmaGameSessionScope scope;
        ASSERT_NE(scope.getSessionLevel(), nullptr);
        EXPECT_EQ(host.gui().view(preview->getView())->world, scope.getSessionLevel()->getRoot());
        ASSERT_FALSE(host.previewRenders().empty());
        EXPECT_EQ(host.previewRenders().back().level, scope.getSessionLevel()->getWorld());
    }

    const pliCharacterPreview* settings =
        pliCharacterPreviewLibrary::findPreview(character->getCharacterName().c_str());
    ASSERT_NE(settings, nullptr);
    preview->setCharacter(0);
    EXPECT_FLOAT_EQ(preview->getTurnAngle(), -settings->camera.get()->rotateCharacterZ);
    Zendel::zdiHandle cameraHandle = 0;
    {
        const pmaGameSessionScope scope;
        scope.getGuiCamera(&cameraHandle);
    }
    ASSERT_NE(cameraHandle, 0u);
    float fov = 0.0f;
    ASSERT_TRUE(
        host.parameters().getFloat(host.getSceneService()->getObjectLink(cameraHandle)->getId(), "FieldOfView", &fov));
    EXPECT_FLOAT_EQ(fov, settings->camera.get()->FOV);

    // Pose 1 draws the main weapon, pose 0 sheathes it; the preview wears
    // the hero's equipment for it.
    puiCopyEquipmentToSession(0);
    play(10);
    auto* equipment = pgmGCoPlayerEquipment::castFrom(character->getEquipment());
    ASSERT_NE(equipment, nullptr);
    const pgmEquipmentWeapon* weapon = equipment->getWeapon(kMainWeaponSlot);
    ASSERT_NE(weapon, nullptr);
    struct PoseCase
    {
        int32_t pose;
        int32_t mode;
        const char* animation;
    };
    for (const PoseCase& c : {PoseCase{1, 1, "pla_preview_weapon"}, PoseCase{0, 2, "pla_idle_nor_hud_nw"}})
    {
        preview->setPose(c.pose);
        preview->applyPose();
        EXPECT_EQ(weapon->getMode(), c.mode) << c.pose;
        EXPECT_TRUE(asked(character->getEngineObject()->getId(), c.animation)) << c.animation;
    }
    // The pose names were copied for the host when the screen loaded: turning
    // the pose back and forth asks for no block.
    const uint64_t blocks = host.memory().allocationCount();
    for (int32_t pose : {1, 0, 1})
    {
        preview->setPose(pose);
        preview->applyPose();
    }
    EXPECT_EQ(host.memory().allocationCount(), blocks);

    // Fifty degrees a second, at 30 or at 60 frames a second.
    const float start = preview->getTurnAngle();
    turnFrames(30, 1.0f / 30.0f);
    EXPECT_NEAR(preview->getTurnAngle() - start, 50.0f, 0.01f);
    turnFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(preview->getTurnAngle() - start, 100.0f, 0.01f);

    // Closed, the view shows no world any more.
    preview->requestClose();
    play(5);
    EXPECT_FALSE(preview->isOpen());
    EXPECT_EQ(host.gui().view(preview->getView())->world, 0u);
}

TEST_F(CharacterPreviewTest, ATryOnDressesThePreviewAloneUntilItIsGivenToTheHero)
{
    pgmInventoryEntry worn[puiEquipmentSlotCount];
    puiReadCharacterEquipment(0, worn);
    const pgmEquipmentItem* heroWeapon = hero->getEquipment()->getItem(kMainWeaponSlot);
    const std::string before = heroWeapon ? heroWeapon->getItemKey().id.getIdText() : "";
    ASSERT_NE(before, "mace_iron");

    preview->open();
    pgmInventoryEntry tryOn[puiEquipmentSlotCount];
    for (int32_t i = 0; i < puiEquipmentSlotCount; ++i)
        tryOn[i] = worn[i];
    tryOn[kMainWeaponSlot] = pgmInventoryEntry(pgmItemKey("mace_iron"), 1, true);
    puiApplySessionEquipment(0, tryOn);
    play(10);
    EXPECT_TRUE(wears(lastDrawnModel(), "mace_iron")) << "the preview holds the sword";
    heroWeapon = hero->getEquipment()->getItem(kMainWeaponSlot);
    EXPECT_EQ(heroWeapon ? std::string(heroWeapon->getItemKey().id.getIdText()) : "", before);

    puiApplyPartyEquipment(0, tryOn);
    for (int i = 0; i < kOpenFrames && !puiIsPartyEquipmentLoaded(0); ++i)
        play(1);
    heroWeapon = hero->getEquipment()->getItem(kMainWeaponSlot);
    ASSERT_NE(heroWeapon, nullptr);
    EXPECT_STREQ(heroWeapon->getItemKey().id.getIdText(), "mace_iron");

    // The hero's equipment goes back onto the preview.
    puiApplySessionEquipment(0, worn);
    play(10);
    EXPECT_FALSE(wears(lastDrawnModel(), "mace_iron"));
    puiCopyEquipmentToSession(0);
    play(10);
    EXPECT_TRUE(wears(lastDrawnModel(), "mace_iron"));

    pgmInventoryEntry cleared[puiEquipmentSlotCount];
    for (int32_t i = 0; i < puiEquipmentSlotCount; ++i)
        cleared[i] = tryOn[i];
    puiClearEquipmentEntries(cleared);
    EXPECT_TRUE(std::none_of(std::begin(cleared), std::end(cleared),
                             [](const pgmInventoryEntry& entry) { return entry.isResolved(); }));
}
// What the preview wears changes in play (the book's inventory dresses it
// at each item it focuses): dressing it and building its model again asks
// no block, and wearing the same things again builds the same model.
TEST_F(CharacterPreviewTest, DressingThePreviewInPlayAsksNoBlockAndBuildsTheSameModel)
{
    pgmGAcHUDCharacter* character = previewCharacter();
    ASSERT_NE(character, nullptr);
    auto* equipment = pgmGCoPlayerEquipment::castFrom(character->getEquipment());
    ASSERT_NE(equipment, nullptr);
    pgmInventoryEntry worn[puiEquipmentSlotCount];
    puiReadCharacterEquipment(0, worn);
    pgmInventoryEntry tryOn[puiEquipmentSlotCount];
    for (int32_t i = 0; i < puiEquipmentSlotCount; ++i)
        tryOn[i] = worn[i];
    tryOn[kMainWeaponSlot] = pgmInventoryEntry(pgmItemKey("mace_iron"), 1, true);
    preview->open();
    play(3);

    std::vector<std::string> models[3];
    const pgmInventoryEntry* dressings[3] = {worn, tryOn, worn};
    for (int i = 0; i < 3; ++i)
    {
        const uint64_t blocks = host.memory().allocationCount();
        puiApplySessionEquipment(0, dressings[i]);
        equipment->finishLoading();
        EXPECT_EQ(host.memory().allocationCount(), blocks) << i;
        play(1);
        models[i] = lastDrawnModel();
    }
    EXPECT_FALSE(wears(models[0], "mace_iron"));
    EXPECT_TRUE(wears(models[1], "mace_iron"));
    EXPECT_EQ(models[2], models[0]);
}
} // namespace
