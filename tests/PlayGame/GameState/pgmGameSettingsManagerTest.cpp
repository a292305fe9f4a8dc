/*
 * Runs the settings manager and the detected graphic settings against the simulated host of
 * HostTest. A test first puts values into the host (machine values, display mode, stored profile
 * bytes, devices), then lets the manager load, apply or store. It then reads the manager's record
 * back, or the calls and values that the host noted down. Stored settings are handled as raw
 * bytes, so a record can be damaged or resized before the manager sees it.
 */
#include "support/HostFixture.h"

#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayGame/GameState/pgmSGraphicSettings.h"

#include <cstring>
#include <vector>

using namespace ZendelGame;

namespace
{
// Gives each test its own manager in the state create() leaves it in, before any profile is
// loaded.
class SettingsTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        manager = static_cast<pgmGameSettingsManager*>(pgmGameSettingsManager::create());
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        // destroyInstance takes no argument, so the manager under test must first be made the
        // current instance. Since the member is read here, a test that replaces its manager midway
        // has the new one destroyed.
        pgmGameSettingsManager::setInstance(manager);
        pgmGameSettingsManager::destroyInstance();
        HostTest::TearDown();
    }
    // Sets all four machine values and the preset together, so that nothing of the previous case
    // remains. In these tests preset 0 leaves the choice to the machine values, 1 gives the low
    // set and 3 the high set.
    void machine(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int32_t preset)
    {
        host.graphicSettings().setMachineValues(a, b, c, d);
        host.graphicSettings().setQualityPreset(preset);
    }
    static std::vector<uint8_t> bytesOf(const pgmGameSettingsRecord& r)
    {
        std::vector<uint8_t> v(sizeof(r));
        std::memcpy(v.data(), &r, sizeof(r));
        return v;
    }
    // A stored record unlike any default.
    static pgmGameSettingsRecord playerRecord()
    {
        // The tag keeps its default value, so the record passes as valid unless a test damages its
        // bytes.
        pgmGameSettingsRecord r;
        r.firstStart = 0;
        r.gameOptions[0] = 3;
        r.gameOptions[6] = 0;
        r.volumes[2] = 0.25f;
        r.sensitivity = 42.0f;
        r.yAxis = 1;
        r.reserved60 = 0xDEADBEEF;
        r.reserved68 = 0xFEEDFACE;
        r.resolution = {800, 600};
        r.shadowQuality = 0;
        r.gamma = 0.7f;
        return r;
    }

    pgmGameSettingsManager* manager = nullptr;
};
} // namespace

TEST_F(SettingsTest, ConstructorHoldsDefaultsWithoutDetection)
{
    const pgmGameSettingsRecord& r = manager->getSettings();
    EXPECT_EQ(r.tag, 0xABCD0014u);
    EXPECT_EQ(r.firstStart, 1);
    // 720 by 0 is what the record holds before detection; a detected one would have the host's
    // current mode instead.
    EXPECT_EQ(r.resolution.first, 720);
    EXPECT_EQ(r.resolution.second, 0);
    EXPECT_EQ(r.dynamicResolution, 100.0f);
    EXPECT_FALSE(manager->isAutosaveFailureIgnored());
    EXPECT_STREQ(manager->getClassName(), "GameSettingsManager");
    EXPECT_FALSE(manager->copyInto(manager));
}

TEST_F(SettingsTest, DetectionRules)
{
    // The first five columns go into the host, the others are the expected settings. The medium
    // row and the row of defaults differ only in dynamic, 1 against 100, so that column tells them
    // apart.
    struct Case
    {
        uint32_t a, b, c, d;
        int32_t preset;
        int32_t shadow, ssao, fxaa, particles, texture;
        float dynamic;
    } cases[] = {
        {5, 4001, 1001, 0, 0, 3, 3, 1, 1, 1, 1.0f},   // high machine
        {8, 2999, 5000, 0, 0, 1, 1, 0, 0, 0, 0.0f},   // low wins over high
        {4, 5000, 2000, 0, 0, 2, 2, 1, 1, 0, 100.0f}, // neither: defaults
        {8, 8000, 8000, 2, 0, 2, 2, 1, 1, 0, 1.0f},   // medium before high
        {4, 3500, 0, 0, 3, 3, 3, 1, 1, 1, 1.0f},      // preset decides
        {8, 8000, 8000, 0, 1, 1, 1, 0, 0, 0, 0.0f},   // preset low on a high machine
    };
    // Set once for all cases: the display mode comes from the host whatever quality is chosen.
    host.graphicSettings().setCurrentMode(1280, 720, true);
    for (const Case& c : cases)
    {
        machine(c.a, c.b, c.c, c.d, c.preset);
        // Detection happens in this constructor, so the host's values must be in place before it.
        pgmSGraphicSettings g;
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b << "," << c.c << "," << c.d << "," << c.preset);
        EXPECT_EQ(g.fullscreen, 1u);
        EXPECT_EQ(g.resolution.first, 1280);
        EXPECT_EQ(g.resolution.second, 720);
        EXPECT_EQ(g.shadowQuality, c.shadow);
        EXPECT_EQ(g.ssao, c.ssao);
        EXPECT_EQ(g.fxaa, c.fxaa);
        EXPECT_EQ(g.particlesQuality, c.particles);
        EXPECT_EQ(g.textureQuality, c.texture);
        EXPECT_EQ(g.dynamicResolution, c.dynamic);
        EXPECT_EQ(g.gamma, 1.0f);
    }
}

TEST_F(SettingsTest, EditorTakesOnlyTheEditorsDisplayMode)
{
    host.setRunningAsGame(false);
    Zendel::zdiGraphicSettings editor;
    // The editor's shadow quality 0 and the preset 1 set below are both decoys. The expected
    // shadow quality is the default 2, so either one leaking in would show.
    editor.fullscreen = 1;
    editor.resolution = {640, 480};
    editor.shadowQuality = 0;
    host.graphicSettings().setEditorSettings(editor);
    machine(1, 1, 1, 1, 1);
    pgmSGraphicSettings g;
    EXPECT_EQ(g.fullscreen, 1u);
    EXPECT_EQ(g.resolution.first, 640);
    EXPECT_EQ(g.shadowQuality, 2);
    EXPECT_EQ(g.dynamicResolution, 100.0f);
}

TEST_F(SettingsTest, ValidStoredRecordIsTakenExceptReservedWords)
{
    host.platform().setStoredSettings(1, bytesOf(playerRecord()));
    manager->loadProfileSettings();
    const pgmGameSettingsRecord& r = manager->getSettings();
    EXPECT_EQ(r.firstStart, 0);
    EXPECT_EQ(r.gameOptions[0], 3);
    EXPECT_EQ(r.volumes[2], 0.25f);
    EXPECT_EQ(r.sensitivity, 42.0f);
    EXPECT_EQ(r.resolution.first, 800);
    EXPECT_EQ(r.gamma, 0.7f);
    // The reserved words are the exception: the values stored for them must not reach the manager,
    // though the record around them is accepted.
    EXPECT_NE(r.reserved60, 0xDEADBEEFu);
    EXPECT_NE(r.reserved68, 0xFEEDFACEu);
    EXPECT_TRUE(host.graphicSettings().applied().empty()); // loading changes no host state
    EXPECT_TRUE(host.volumeCalls().empty());
}

TEST_F(SettingsTest, DamagedOrMissingRecordGivesDetectedDefaults)
{
    host.graphicSettings().setCurrentMode(1920, 1080, false);
    machine(8, 8000, 8000, 0, 0);
    // With these flags and pointer control, options 5 and 6 become 1 and 0 and yAxis becomes 1,
    // the reverse of what DefaultOptionsFollowProfileAndDevices expects without a device service.
    host.platform().setProfileFlags(1, true, true);
    host.devices().setPrefersPointerControl(true);
    std::vector<uint8_t> wrongTag = bytesOf(playerRecord());
    // Flips the lowest bit of the tag's first byte, 0x14 to 0x15, so the length stays right and
    // only the tag is wrong.
    wrongTag[0] ^= 1;
    std::vector<uint8_t> short104 = bytesOf(playerRecord());
    // A stored record has 108 bytes. 104 and 112 miss that by four on either side while the tag
    // stays intact, so the length alone must cause the refusal.
    short104.resize(104);
    std::vector<uint8_t> long112 = bytesOf(playerRecord());
    long112.resize(112);
    // Two bytes: too short even for the tag, which must not be read.
    const std::vector<std::vector<uint8_t>> stored = {{}, wrongTag, short104, long112, {0x14, 0x00}};
    for (const auto& bytes : stored)
    {
        SCOPED_TRACE(bytes.size());
        host.platform().setStoredSettings(1, bytes);
        // Moves the control options away from the expected 1.0 and 1, so that a load which changed
        // nothing, or the result of the previous case, cannot pass.
        manager->setControlOptions(9.0f, 0);
        manager->loadProfileSettings();
        const pgmGameSettingsRecord& r = manager->getSettings();
        EXPECT_EQ(r.tag, 0xABCD0014u);
        EXPECT_EQ(r.firstStart, 1);
        const int32_t options[7] = {1, 1, 1, 1, 1, 1, 0};
        EXPECT_EQ(0, std::memcmp(r.gameOptions, options, sizeof(options)));
        EXPECT_EQ(r.sensitivity, 1.0f);
        EXPECT_EQ(r.yAxis, 1);
        EXPECT_EQ(r.resolution.first, 1920);
        EXPECT_EQ(r.fullscreen, 0u);
        // The values 8, 8000, 8000, 0 with preset 0 make a high machine, hence shadow quality 3
        // and texture quality 1.
        EXPECT_EQ(r.shadowQuality, 3);
        EXPECT_EQ(r.textureQuality, 1);
    }
}

TEST_F(SettingsTest, DefaultOptionsFollowProfileAndDevices)
{
    host.setDeviceServicePresent(false);
    pgmGameSettingsManager::GameOptions options;
    manager->getDefaultGameOptions(options);
    EXPECT_EQ(options[5], 0);
    EXPECT_EQ(options[6], 1);
    float sensitivity = 0;
    // Neither start value is the expected one, so both outputs must really be written.
    int32_t yAxis = 7;
    manager->getDefaultControlOptions(sensitivity, yAxis);
    EXPECT_EQ(sensitivity, 1.0f);
    EXPECT_EQ(yAxis, 0);
}

TEST_F(SettingsTest, PresetReplacesTheSavedGraphicPart)
{
    host.graphicSettings().setCurrentMode(1024, 768, true);
    machine(8, 8000, 8000, 0, 1);
    pgmGameSettingsRecord saved = playerRecord();
    saved.shadowQuality = 3;
    host.platform().setStoredSettings(1, bytesOf(saved));
    manager->loadProfileSettings();
    const pgmGameSettingsRecord& r = manager->getSettings();
    EXPECT_EQ(r.gameOptions[0], 3); // the rest of the record stays the player's
    EXPECT_EQ(r.resolution.first, 1024);
    EXPECT_EQ(r.fullscreen, 1u);
    // Only the preset leads to 1 here: the saved record says 3, and the machine values alone would
    // also give 3.
    EXPECT_EQ(r.shadowQuality, 1);
    EXPECT_EQ(r.dynamicResolution, 0.0f);
}

TEST_F(SettingsTest, ApplyHandsEachPartToTheHostInOrder)
{
    host.platform().setStoredSettings(1, bytesOf(playerRecord()));
    manager->loadProfileSettings();
    manager->applySettings();
    EXPECT_EQ(host.gui().displaySettings(), std::vector<int32_t>{0});
    EXPECT_EQ(host.controlOptionCalls(), std::vector<bool>{true}); // vibrations off
    // playerRecord changes only volumes[2], which arrives as the music volume; the others keep
    // their default of 1. The vector comparison also fixes the order of the four calls.
    const std::vector<std::pair<std::string, float>> volumes = {
        {"master", 1.0f}, {"effects", 1.0f}, {"music", 0.25f}, {"dialog", 1.0f}};
    EXPECT_EQ(host.volumeCalls(), volumes);
    // Must stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(host.graphicSettings().applied().size(), 1u);
    EXPECT_EQ(host.graphicSettings().applied()[0].resolution.first, 800);
    EXPECT_EQ(host.graphicSettings().applied()[0].gamma, 0.7f);
}

TEST_F(SettingsTest, RefusedGraphicSettingsLeaveTheRecord)
{
    Zendel::zdiGraphicSettings wanted;
    wanted.resolution = {3840, 2160};
    wanted.gamma = 1.3f;
    host.graphicSettings().setRefuseApply(true);
    // The host is asked before the record changes: on refusal the width stays 720, on acceptance
    // it becomes 3840.
    EXPECT_FALSE(manager->applyGraphicSettings(wanted));
    EXPECT_EQ(manager->getSettings().resolution.first, 720);
    host.graphicSettings().setRefuseApply(false);
    EXPECT_TRUE(manager->applyGraphicSettings(wanted));
    EXPECT_EQ(manager->getSettings().resolution.first, 3840);
    EXPECT_EQ(manager->getSettings().gamma, 1.3f);
}

TEST_F(SettingsTest, StoredRecordRoundTrips)
{
    const float volumes[4] = {0.5f, 0.4f, 0.3f, 0.2f};
    manager->applyAudioVolumes(volumes);
    manager->setControlOptions(25.0f, 1);
    EXPECT_TRUE(manager->storeProfileSettings());
    EXPECT_EQ(host.platform().storedSettings(1).size(), 108u);
    // Destroys the manager that wrote the settings, so the values read below can only come from
    // the bytes stored in the host.
    pgmGameSettingsManager::setInstance(manager);
    pgmGameSettingsManager::destroyInstance();
    manager = static_cast<pgmGameSettingsManager*>(pgmGameSettingsManager::create());
    ASSERT_NE(manager, nullptr);
    manager->loadProfileSettings();
    EXPECT_EQ(manager->getSettings().volumes[3], 0.2f);
    EXPECT_EQ(manager->getSettings().sensitivity, 25.0f);
    // The first manager never loaded a profile, so it stored the undetected 720. Reading 720 back
    // shows that a valid record is taken without a new detection.
    EXPECT_EQ(manager->getSettings().resolution.first, 720);
}
