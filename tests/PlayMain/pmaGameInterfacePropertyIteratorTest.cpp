// The game interface hands property iterators out from host blocks and takes
// them back.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdLibBaseElement.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiPropertyIterator.h"
#include "Play/PlayMain/pmaGameInterface.h"

#include <string>

namespace
{
using ZendelGame::gcoGameObject;
using ZendelGame::gcoGameObjectDefinition;

class Probe : public gcoGameObject
{
public:
    explicit Probe(gcoGameObjectDefinition* record) : m_record(record) {}
    gcoGameObjectDefinition* getClassDefinition() const override { return m_record; }

private:
    gcoGameObjectDefinition* m_record;
};

// The game interface is ended through destroy; a local one needs a public destructor.
class GameInterface : public ZendelGame::pmaGameInterface
{
};

const char* nameActorChild() { return "IterActorChild"; }

class GameInterfacePropertyIteratorTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        m_child.initAbstract(&ZendelGame::gcoGameActor::s_classDefinition, 8, &nameActorChild);
    }
    void TearDown() override
    {
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        HostTest::TearDown();
    }
    gcoGameObjectDefinition::Registry m_module;
    gcoGameObjectDefinition m_child;
    GameInterface gi;
};

TEST_F(GameInterfacePropertyIteratorTest, IteratorsComeFromAndGoBackToTheHost)
{
    Probe object(&m_child);
    Zendel::zdiPropertyIterator* it = gi.createPropertyIterator(&object);
    ASSERT_NE(it, nullptr);
    ASSERT_NE(memory().find(it), nullptr);
    EXPECT_STREQ(memory().find(it)->sourcePath.c_str(), "PlayMain\\pmaGameInterface");
    std::string groups;
    for (bool on = it->isValid() || it->next(); on; on = it->next())
        groups += std::string(it->getGroupName()) + ";";
    EXPECT_EQ(groups, "GameActor;GameLevelObject;");
    gi.destroyIterator(it);
    gi.destroyIterator(nullptr);
    EXPECT_EQ(gi.createPropertyIterator(nullptr), nullptr);
    EXPECT_EQ(gi.createLibPropertyIterator(nullptr), nullptr);

    // An element whose type word names no type gives an iterator with no group.
    CommonCore::zdLibBaseElement element{0};
    Zendel::zdiPropertyIterator* lib = gi.createLibPropertyIterator(&element);
    ASSERT_NE(lib, nullptr);
    EXPECT_FALSE(lib->isValid());
    EXPECT_FALSE(lib->next());
    gi.destroyIterator(lib);

    // The iterator's own deleting destructor frees its block as well.
    Zendel::zdiPropertyIterator* own = gi.createPropertyIterator(&object);
    ASSERT_NE(own, nullptr);
    own->destroy(1);

    memory().refuseNth(1);
    EXPECT_EQ(gi.createPropertyIterator(&object), nullptr);
    memory().refuseNth(1);
    EXPECT_EQ(gi.createLibPropertyIterator(&element), nullptr);
    memory().clearRefusals();
}
} // namespace
