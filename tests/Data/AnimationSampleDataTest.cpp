// The sample animations as the host's catalogue reads them: every sample
// character's animation file holds a clip for each animation its actions
// (those of its stances, the actions it draws its weapon with and those its
// skills launch) and their transitions play, and its hit and death.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdFileName.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "hostAnimationCatalogue.h"
#include "hostLibrarySource.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
class AnimationSampleDataTest : public LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(ZENDEL_DATA_SOURCES))
        {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            ASSERT_TRUE(source.compile(text.str(), entry.path().filename().string(), file)) << source.error();
            ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size()))) << entry.path();
        }
        ASSERT_TRUE(m_catalogue.loadFolder(ZENDEL_ANIMATION_SOURCES)) << m_catalogue.error();
    }

    // The actions a character can play, by name.
    static std::set<std::string> actionsOf(const pliCharacter& character)
    {
        std::set<std::string> names;
        for (uint32_t s = 0; s < character.stances.getCount(); ++s)
        {
            const pliStanceCharacter& stance = character.stances.get()[s];
            if (stance.fromAction.get() && *stance.fromAction.get())
                names.insert(stance.fromAction.get());
            for (uint32_t a = 0; a < stance.actions.getCount(); ++a)
                names.insert(stance.actions.get()[a].name.get());
            for (uint32_t k = 0; k < stance.skills.getCount(); ++k)
            {
                const pliSkill* skill = pliSkillLibrary::findSkill(stance.skills.get()[k].id_skill.get());
                EXPECT_NE(skill, nullptr) << stance.skills.get()[k].id_skill.get();
                for (uint32_t l = 0; skill && l < skill->actionLaunchers.getCount(); ++l)
                    names.insert(skill->actionLaunchers.get()[l].id_action.get());
            }
        }
        return names;
    }

    ZendelHost::AnimationCatalogue m_catalogue;
};

TEST_F(AnimationSampleDataTest, EverySampleCharacterHasAClipForEachAnimationItsActionsPlay)
{
    for (const char* name : {"Hero", "Mira", "Orc", "Goblin"})
    {
        SCOPED_TRACE(name);
        const pliGameActor* actor = pliGameActor::findByName(name);
        ASSERT_NE(actor, nullptr);
        ASSERT_TRUE(actor->isKindOf(pliCharacter::getStaticMetadata()));
        const pliCharacter& character = *static_cast<const pliCharacter*>(actor);

        // The animation file the game names for the character's resources.
        CommonCore::zdFileName setFile;
        ASSERT_TRUE(pliAnimation::getAnimSetFileName(character.animation.get(), setFile));
        const ZendelHost::AnimationFile* file = m_catalogue.findFile(static_cast<const char*>(setFile));
        ASSERT_NE(file, nullptr) << static_cast<const char*>(setFile);

        std::set<std::string> clips = {"hit", "death"};
        const std::set<std::string> actions = actionsOf(character);
        EXPECT_GE(actions.size(), 2u);
        for (const std::string& id : actions)
        {
            const pliActionInfo* action = pliActionLibrary::findAction(id.c_str());
            ASSERT_NE(action, nullptr) << id;
            for (uint32_t i = 0; i < action->sequence.getCount(); ++i)
                clips.insert(action->sequence.get()[i].name.get());
            for (uint32_t i = 0; i < action->transitions.getCount(); ++i)
            {
                const char* transition = action->transitions.get()[i].transitionAnim.get();
                if (transition && *transition)
                    clips.insert(transition);
            }
        }
        for (const std::string& clip : clips)
            EXPECT_NE(file->findClip(clip), nullptr) << file->source << " lacks \"" << clip << "\"";
    }
}
// A transition is written on the action it leaves; unless its leaving side
// names that owner as "THIS" the choice never takes it and the hand-over
// (its animation, its blends, its interrupt) never plays.
TEST_F(AnimationSampleDataTest, EverySampleTransitionIsChosenWhenItsActionHandsOver)
{
    const pliActionLibrary* library = pliActionLibrary::getLoaded();
    ASSERT_NE(library, nullptr);
    const auto& actions = library->actions.getArray();
    int checked = 0;
    for (uint32_t a = 0; a < actions.getCount(); ++a)
    {
        const pliActionInfo& from = actions.get()[a];
        for (uint32_t t = 0; t < from.transitions.getCount(); ++t)
        {
            const pliTransitionInfo& transition = from.transitions.get()[t];
            SCOPED_TRACE(std::string(from.getId()) + " -> " + transition.toAction.get());
            const pliActionInfo* to = pliActionLibrary::findAction(transition.toAction.get());
            ASSERT_NE(to, nullptr);
            const char* fromAnim = transition.fromAnim.get() && *transition.fromAnim.get()
                                       ? transition.fromAnim.get()
                                       : from.sequence.get()[0].name.get();
            const pliTransitionInfo* chosen = nullptr;
            int32_t start = -1;
            EXPECT_TRUE(pliActionLibrary::findTransition(&from, fromAnim, to, chosen, start, 0));
            EXPECT_EQ(chosen, &transition);
            ++checked;
        }
    }
    EXPECT_GE(checked, 4);

    // A standing character sets off at once: the idle, a loop of long
    // passes, gives way to the walk without waiting for a pass to end.
    const pliTransitionInfo* setOff = nullptr;
    int32_t start = -1;
    ASSERT_TRUE(pliActionLibrary::findTransition(pliActionLibrary::findAction("Idle"), "idle_01",
                                                 pliActionLibrary::findAction("Walk"), setOff, start, 0));
    EXPECT_TRUE(setOff->interrupt);
}
} // namespace
} // namespace ZendelTest
