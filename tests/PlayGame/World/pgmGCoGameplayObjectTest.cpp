// Gameplay-object components on placed engine objects: each kind writes its
// current copy to the engine, reads it back, resets to its default, keeps
// its copies in level data and saved games, and leaves the engine's records
// when its object goes; the light's role of forcing the cascaded shadows.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/World/pgmGCoGraphicModel.h"
#include "Play/PlayGame/World/pgmGCoLight.h"
#include "Play/PlayGame/World/pgmGCoParticleSystem.h"
#include "Play/PlayGame/World/pgmGCoSound.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "hostArchive.h"

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class GameplayObjectTest : public ZendelTest::GameStateTest
{
protected:
    // A component object of the class below a new engine object; with a
    // sound, the object carries one as its sub-object of kind 8.
    template <typename T> T* place(const std::string& name, const char* className)
    {
        ZendelHost::EngineObject& carrier = scene().createObject(*level, name);
        ZendelHost::EngineObject& object = scene().createObject(*level, name + "_component", &carrier);
        scene().makeComponent(object);
        auto* component = gcoInstanceAs<T>(gcoGameComponent::createByName(className, object.getId()));
        EXPECT_NE(component, nullptr);
        if (!component)
            return nullptr;
        component->attachToEngineActor(carrier.getHandle(), 0);
        m_objects[component] = object.getId();
        return component;
    }
    Zendel::zdiEngineId objectOf(const gcoGameComponent* component) { return m_objects[component]; }

    std::array<float, 3> vec3(Zendel::zdiEngineId id, const char* name)
    {
        std::array<float, 3> value{};
        host.parameters().getVec3(id, name, value.data());
        return value;
    }

    std::map<const gcoGameComponent*, Zendel::zdiEngineId> m_objects;
};

class GameplayResetInterface : public pmaGameInterface
{
};
} // namespace

// The editor's reset through the game interface: the current copy takes
// the default one and the engine keeps what it shows; any other object is
// left alone.
TEST_F(GameplayObjectTest, TheEditorsResetTakesTheDefaultCopyWithoutWritingTheEngine)
{
    auto* model = place<pgmGCoGraphicModel>("statue", "GameGraphicModel");
    auto* light = place<pgmGCoLight>("lamp", "GameLight");
    ASSERT_TRUE(model && light);
    pgmObjectTransform moved;
    moved.position = CommonCore::zdVec3(10.0f, 20.0f, 30.0f);
    model->setCurrentTransform(moved, true);
    pgmLightState dimmed = light->getCurrentLightState();
    dimmed.intensity = 0.25f;
    light->setCurrentLightState(dimmed, true);

    GameplayResetInterface game;
    game.resetGameplayObject(model);
    game.resetGameplayObject(light);
    game.resetGameplayObject(nullptr);
    EXPECT_EQ(model->peekCurrentTransform().position, model->getDefaultTransform().position);
    EXPECT_EQ(vec3(objectOf(model), "Position"), (std::array<float, 3>{10.0f, 20.0f, 30.0f}))
        << "the engine is not written";
    EXPECT_EQ(light->peekCurrentLightState().intensity, light->getDefaultLightState().intensity);
}

// Each kind shows its current copy on the engine object, reads back what
// the engine shows, and leaves when its object is destroyed.
TEST_F(GameplayObjectTest, EachKindWritesReadsAndLeavesTheEngine)
{
    auto* model = place<pgmGCoGraphicModel>("statue", "GameGraphicModel");
    auto* light = place<pgmGCoLight>("lamp", "GameLight");
    auto* particles = place<pgmGCoParticleSystem>("smoke", "GameParticleSystem");
    auto* sound = place<pgmGCoSound>("bell", "GameSound");
    ASSERT_TRUE(model && light && particles && sound);
    ZendelHost::EngineObject& bellSound = scene().createObject(*level, "bell_sound");
    scene().object(objectOf(sound))->setSubObject(8, bellSound.getHandle());
    for (const gcoGameComponent* component :
         {static_cast<const gcoGameComponent*>(model), (const gcoGameComponent*)light,
          (const gcoGameComponent*)particles, (const gcoGameComponent*)sound})
        EXPECT_TRUE(component->isEnabled()) << component->getClassName();

    // The placement, through the editor's properties.
    gcoPropertyInterface properties;
    gcoGameObject* object = model;
    ASSERT_TRUE(properties.setVector3(object, "CURRENT\\Position", 10.0f, 20.0f, 30.0f));
    EXPECT_EQ(vec3(objectOf(model), "Position"), (std::array<float, 3>{10, 20, 30}));
    EXPECT_EQ(vec3(objectOf(model), "Scale"), (std::array<float, 3>{1, 1, 1}));
    const float moved[3] = {-5.0f, 0.0f, 2.0f};
    host.parameters().setVec3(objectOf(model), "Position", moved);
    EXPECT_EQ(properties.getVector3(object, "CURRENT\\Position"), (CommonCore::zdVec3{-5.0f, 0.0f, 2.0f}));
    EXPECT_EQ(properties.getVector3(object, "DEFAULT\\_Position"), (CommonCore::zdVec3{0.0f, 0.0f, 0.0f}));

    // The light: colour written on the engine's 0-1 scale and read back in
    // whole numbers, "StopTraversal" the negation of on.
    pgmLightState lit;
    lit.color = {255.0f, 51.0f, 0.0f};
    lit.on = false;
    lit.intensity = 3.0f;
    light->setCurrentLightState(lit, true);
    const Zendel::zdiEngineId lamp = objectOf(light);
    EXPECT_EQ(vec3(lamp, "Color"), (std::array<float, 3>{1.0f, 0.2f, 0.0f}));
    bool stopped = false;
    EXPECT_TRUE(host.parameters().getBool(lamp, "StopTraversal", &stopped) && stopped);
    const float engineColour[3] = {0.5f, 0.25f, 1.0f};
    host.parameters().setColor(lamp, "Color", engineColour);
    EXPECT_EQ(light->getCurrentLightState().color, (CommonCore::zdVec3{127.0f, 63.0f, 255.0f}));
    EXPECT_FALSE(light->getCurrentLightState().on);

    // The emitter and the sound.
    ASSERT_TRUE(properties.setBool(particles, "CURRENT\\EmssionEnabled", false));
    bool emitting = true;
    EXPECT_TRUE(host.parameters().getBool(objectOf(particles), "EmissionEnable", &emitting) && !emitting);
    ASSERT_TRUE(properties.setBool(particles, "CURRENT\\Restart", true));
    bool restarted = false;
    EXPECT_TRUE(host.parameters().getBool(objectOf(particles), "Restart", &restarted) && restarted);
    EXPECT_FALSE(properties.getBool(particles, "CURRENT\\Restart"));
    ASSERT_TRUE(properties.setBool(sound, "DEFAULT\\_Started", true));
    ASSERT_TRUE(properties.setBool(sound, "CURRENT\\Started", true));
    const ZendelHost::SoundObject* ringing = scene().soundObject(bellSound.getId());
    ASSERT_NE(ringing, nullptr);
    EXPECT_TRUE(ringing->started);
    EXPECT_TRUE(ringing->emitterValue);
    EXPECT_TRUE(properties.getBool(sound, "CURRENT\\Started"));

    // Reset to the defaults: written false, the light's copy changes but the
    // engine keeps what it shows; the emitter and the sound are written.
    ASSERT_TRUE(properties.setBool(light, "GENERAL\\ResetToDefault", false));
    ASSERT_TRUE(properties.setBool(particles, "GENERAL\\ResetToDefault", false));
    ASSERT_TRUE(properties.setBool(sound, "DEFAULT\\_Started", false));
    ASSERT_TRUE(properties.setBool(sound, "GENERAL\\ResetToDefault", false));
    EXPECT_TRUE(light->peekCurrentLightState().on);
    EXPECT_TRUE(host.parameters().getBool(lamp, "StopTraversal", &stopped) && stopped);
    EXPECT_TRUE(host.parameters().getBool(objectOf(particles), "EmissionEnable", &emitting) && emitting);
    EXPECT_FALSE(ringing->started);

    // Switched off, nothing is read from the engine any more.
    particles->setEnabled(false);
    host.parameters().setBool(objectOf(particles), "EmissionEnable", false);
    EXPECT_TRUE(particles->getCurrentSwitch()) << "the default of an emitter out of reach";

    // Each goes with its object; nothing is left behind.
    for (const gcoGameComponent* component :
         {static_cast<const gcoGameComponent*>(model), (const gcoGameComponent*)light,
          (const gcoGameComponent*)particles, (const gcoGameComponent*)sound})
    {
        const Zendel::zdiEngineId id = objectOf(component);
        scene().destroyObject(id);
        EXPECT_EQ(scene().getComponentObject(id), nullptr);
    }
}

// One light at a time forces the cascaded shadows: B takes the role from A,
// A giving it up changes nothing then, and switching off or destroying the
// light that claims it clears the role.
TEST_F(GameplayObjectTest, OneLightForcesTheCascadedShadows)
{
    auto* first = place<pgmGCoLight>("lampA", "GameLight");
    auto* second = place<pgmGCoLight>("lampB", "GameLight");
    ASSERT_TRUE(first && second);
    gcoPropertyInterface properties;
    const auto handleOf = [&](const pgmGCoLight* light) { return scene().object(objectOf(light))->getHandle(); };

    ASSERT_TRUE(properties.setBool(first, "CURRENT\\SetForceCascaded", true));
    EXPECT_EQ(host.render().forcedCascadedLight(), handleOf(first));
    ASSERT_TRUE(properties.setBool(second, "CURRENT\\SetForceCascaded", true));
    EXPECT_EQ(host.render().forcedCascadedLight(), handleOf(second));
    ASSERT_TRUE(properties.setBool(first, "CURRENT\\SetForceCascaded", false));
    EXPECT_EQ(host.render().forcedCascadedLight(), handleOf(second)) << "A no longer held it";
    EXPECT_FALSE(properties.getBool(first, "CURRENT\\SetForceCascaded"));
    EXPECT_FALSE(properties.getBool(second, "DEFAULT\\_SetForceCascaded"));

    ASSERT_TRUE(properties.setBool(second, "GENERAL\\ApplyCurrentToDefault", false));
    EXPECT_FALSE(second->getDefaultLightState().forcedCascade) << "the default never forces";
    second->setEnabled(false);
    EXPECT_EQ(host.render().forcedCascadedLight(), 0u);

    ASSERT_TRUE(properties.setBool(first, "CURRENT\\SetForceCascaded", true));
    EXPECT_EQ(host.render().forcedCascadedLight(), handleOf(first));
    scene().destroyObject(objectOf(first));
    EXPECT_EQ(host.render().forcedCascadedLight(), 0u);
}

// Level data keeps the defaults (the light's old "Default_ForcedCascaded"
// read and dropped); a level older than format 17 stores no placement, so
// the engine's becomes both copies. Saved games carry the current copy and
// write it back.
TEST_F(GameplayObjectTest, LevelDataAndSavedGamesKeepTheirCopies)
{
    auto* light = place<pgmGCoLight>("lamp", "GameLight");
    ASSERT_NE(light, nullptr);
    pgmLightState state;
    state.color = {10.0f, 20.0f, 30.0f};
    state.attenuation = {1.0f, 2.0f, 3.0f};
    state.intensity = 0.5f;
    light->setDefaultLightState(state);
    pgmObjectTransform placed;
    placed.position = {100.0f, 0.0f, 50.0f};
    light->setDefaultTransform(placed);

    ZendelHost::Archive level;
    level.startWriting();
    ASSERT_TRUE(light->serialize(level));
    auto* copy = place<pgmGCoLight>("lamp2", "GameLight");
    level.startReading();
    ASSERT_TRUE(copy->serialize(level));
    EXPECT_EQ(copy->getDefaultLightState().color, state.color);
    EXPECT_EQ(copy->getDefaultLightState().attenuation, state.attenuation);
    EXPECT_EQ(copy->getDefaultTransform().position, placed.position);

    // A version-2 light section of a level before format 17: the old
    // forced-cascade value is consumed, the attenuation keeps its default,
    // and enabling adopts the engine's placement as both copies.
    ZendelHost::Archive old(16);
    old.startWriting();
    ASSERT_TRUE(light->serialize(old));
    std::vector<ZendelHost::Archive::Entry> entries = old.entries();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].key == "GameLightClassVersion")
            entries[i].integer = 2;
        if (entries[i].key == "Default_Intensity")
        {
            entries.insert(entries.begin() + long(i) + 1,
                           ZendelHost::Archive::Entry::integerValue("Default_ForcedCascaded", 1));
            ++i;
        }
    }
    old.assign(entries);
    auto* aged = place<pgmGCoLight>("lamp3", "GameLight");
    old.startReading();
    ASSERT_TRUE(aged->serialize(old));
    EXPECT_EQ(aged->getDefaultLightState().intensity, 0.5f);
    EXPECT_EQ(aged->getDefaultLightState().attenuation, (CommonCore::zdVec3{500.0f, 800.0f, 0.0f}));
    EXPECT_FALSE(aged->getDefaultLightState().forcedCascade);
    EXPECT_FALSE(aged->hasStoredTransforms());
    const float enginePosition[3] = {7.0f, 8.0f, 9.0f};
    host.parameters().setVec3(objectOf(aged), "Position", enginePosition);
    aged->refreshEnabled(true);
    EXPECT_EQ(aged->getDefaultTransform().position, (CommonCore::zdVec3{7.0f, 8.0f, 9.0f}));
    EXPECT_EQ(aged->peekCurrentTransform().position, (CommonCore::zdVec3{7.0f, 8.0f, 9.0f}));

    // The saved current copy is written back to the engine when read.
    pgmLightState now;
    now.color = {255.0f, 0.0f, 0.0f};
    now.intensity = 4.0f;
    light->setCurrentLightState(now, false);
    pgmObjectTransform at;
    at.position = {1.0f, 2.0f, 3.0f};
    light->setCurrentTransform(at, false);
    ZendelHost::Archive save;
    save.startWriting();
    ASSERT_TRUE(light->serializeState(save));
    save.startReading();
    ASSERT_TRUE(copy->serializeState(save));
    EXPECT_EQ(vec3(objectOf(copy), "Color"), (std::array<float, 3>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(vec3(objectOf(copy), "Position"), (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
    float intensity = 0.0f;
    EXPECT_TRUE(host.parameters().getFloat(objectOf(copy), "Intensity", &intensity));
    EXPECT_EQ(intensity, 4.0f);
}

// A switched-off sound's reset changes nothing.
TEST_F(GameplayObjectTest, ASwitchedOffSoundIgnoresItsReset)
{
    auto* sound = place<pgmGCoSound>("bell", "GameSound");
    ASSERT_NE(sound, nullptr);
    ZendelHost::EngineObject& bellSound = scene().createObject(*level, "bell_sound");
    scene().object(objectOf(sound))->setSubObject(7, bellSound.getHandle());
    sound->setCurrentSwitch(true, true);
    sound->setEnabled(false);
    EXPECT_TRUE(sound->resetState());
    EXPECT_TRUE(sound->peekCurrentSwitch());
    EXPECT_EQ(scene().soundObject(bellSound.getId())->startLog, (std::vector<bool>{true}));
}
