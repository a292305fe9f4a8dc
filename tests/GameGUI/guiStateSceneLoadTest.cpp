// A state's own scene through the framework's load step: the file, a named
// sub-scene or the held scene first, each prepared (so the host reports it
// ready and the state's static resources can load), and null with no scene
// at all for a file or sub-scene the host does not have.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiState.h"

#include <string>

using namespace ZendelGame;

namespace
{
class SceneLoadProbe : public guiState
{
public:
    enum Way
    {
        File,
        SubScene,
        HeldFirst
    };
    SceneLoadProbe() : guiState("SceneLoadProbe", 7) {}
    Zendel::zdiGuiService* loadBy(Way way, const char* file, const char* name)
    {
        switch (way)
        {
        case SubScene:
            return loadOwnSubScene(file, name);
        case HeldFirst:
            return loadHeldOrOwnScene(file);
        default:
            return loadOwnScene(file, name);
        }
    }
    void updateOpening(const gcoFrameData*) override {}
    void updateOpen(const gcoFrameData*) override {}
    void updateClosing(const gcoFrameData*) override {}
};

class StateSceneLoadTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        host.gui().addSceneText("page.gui", R"({"controls": [
            {"name": "scn_body", "kind": "group", "children": [{"name": "lab_inside", "kind": "label"}]},
            {"name": "grp_part", "kind": "scene", "children": [{"name": "lab_part", "kind": "label"}]}]})");
        probe = CommonCore::create<SceneLoadProbe>("Test\\probe", 1);
    }
    void TearDown() override
    {
        if (probe)
            probe->destroy(gcoGameObject::kDestroyFree);
        HostTest::TearDown();
    }
    SceneLoadProbe* probe = nullptr;
};

TEST_F(StateSceneLoadTest, EachWayPreparesTheSceneItLoadsAndAnswersNullWithoutOne)
{
    struct Case
    {
        SceneLoadProbe::Way way;
        const char* file;
        const char* name;
        // A control the loaded scene holds; null: no scene comes.
        const char* holds;
    };
    const Case cases[] = {
        {SceneLoadProbe::File, "page.gui", nullptr, "scn_body"},
        {SceneLoadProbe::File, "page.gui", "scn_body", "scn_body"},
        {SceneLoadProbe::File, "page.gui", "no_such_body", "grp_part"},
        {SceneLoadProbe::File, "missing.gui", nullptr, nullptr},
        {SceneLoadProbe::SubScene, "page.gui", "grp_part", "lab_part"},
        {SceneLoadProbe::SubScene, "page.gui", "no_such_part", nullptr},
        {SceneLoadProbe::SubScene, "missing.gui", "grp_part", nullptr},
        {SceneLoadProbe::HeldFirst, "page.gui", nullptr, "grp_part"},
        {SceneLoadProbe::HeldFirst, "missing.gui", nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " " + (c.name ? c.name : "-") + " way " + std::to_string(c.way));
        Zendel::zdiGuiService* service = probe->loadBy(c.way, c.file, c.name);
        const Zendel::zdiGuiHandle scene = probe->getScene();
        if (!c.holds)
        {
            EXPECT_EQ(service, nullptr);
            EXPECT_EQ(scene, 0u);
            continue;
        }
        ASSERT_NE(service, nullptr);
        ASSERT_NE(scene, 0u);
        EXPECT_TRUE(host.gui().isSceneReady(scene));
        EXPECT_NE(host.gui().findControlDeep(c.holds, scene), 0u);
    }
}
} // namespace
