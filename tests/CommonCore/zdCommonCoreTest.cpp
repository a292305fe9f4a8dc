/*
 * Checks the engine-facing helper routines against a fake host: message formatting, error reports,
 * the game mode flag, class-level allocation and service lookup. The fixture registers the host,
 * and the tests read back what reached it through its error list and memory records. Several tests
 * then mark the host invalid or unregister it, to separate the checked lookups, which answer null,
 * from the unchecked ones. Tests that change the host's state in this way put it back before they
 * end.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiZendelInterface.h"

#include <string>

namespace
{
using ZendelTest::HostTest;

TEST_F(HostTest, FormatErrorMessageCutsAt2559CharactersAndSharesOneBuffer)
{
    std::string longText(5000, 'x');
    const char* first = CommonCore::formatErrorMessage("%s", longText.c_str());
    EXPECT_EQ(std::string(first).size(), 2559u);
    const char* second = CommonCore::formatErrorMessage("value %d", 42);
    // The size has to be checked before this call, because the second message overwrites the
    // buffer that first still points to.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "value 42");
}

TEST_F(HostTest, ErrorReportReachesTheHostAndCarriesTheAnswerBack)
{
    // The queued answer is the opposite of the value passed in, so a call that left the variable
    // alone would fail. The report's answerIn shows that the incoming true reached the host as
    // well.
    host.queueErrorAnswer(false);
    bool answer = true;
    CommonCore::errorMsg(Zendel::zdErrorQuestion, "PlayGame\\pgmGAcGameState", 12, "f", nullptr, "question?", answer);
    EXPECT_FALSE(answer);
    ASSERT_EQ(host.errors().size(), 1u);
    const ZendelHost::ErrorReport& report = host.errors()[0];
    EXPECT_EQ(report.type, Zendel::zdErrorQuestion);
    EXPECT_EQ(report.sourcePath, "PlayGame\\pgmGAcGameState");
    EXPECT_FALSE(report.hasCondition);
    EXPECT_TRUE(report.answerIn);
}

TEST_F(HostTest, GameModeFollowsTheHost)
{
    EXPECT_TRUE(CommonCore::isGameMode());
    host.setRunningAsGame(false);
    EXPECT_FALSE(CommonCore::isGameMode());
}

TEST_F(HostTest, ClassLevelAllocationUsesNoFileSpecifiedAndNeedsAValidHost)
{
    void* block = CommonCore::classAlloc(40);
    ASSERT_NE(block, nullptr);
    const ZendelHost::BlockInfo* info = memory().find(block);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sourcePath, "No File specified");
    EXPECT_EQ(info->line, 0u);
    CommonCore::classFree(block);
    EXPECT_EQ(memory().find(block), nullptr);

    // An invalid host stays registered: the unchecked getter still returns it, while the checked
    // one, and class allocation with it, answer null.
    host.setValid(false);
    EXPECT_EQ(Zendel::zdiGetZendelInterface(), nullptr);
    EXPECT_EQ(Zendel::zdiGetZendelInterface_Unchecked(), &host);
    EXPECT_EQ(CommonCore::classAlloc(40), nullptr);
    host.setValid(true);
}

TEST_F(HostTest, HostServicesComeValidatedOrNamedUnchecked)
{
    using Zendel::zdiZendelInterface;
    Zendel::zdiSceneService* scene = host.getSceneService();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Zendel::zdiHostService(&zdiZendelInterface::getSceneService), scene);
    EXPECT_EQ(Zendel::zdiHostServiceUnchecked(&zdiZendelInterface::getSceneService), scene);

    host.setValid(false);
    EXPECT_EQ(Zendel::zdiHostService(&zdiZendelInterface::getSceneService), nullptr);
    EXPECT_EQ(Zendel::zdiHostServiceUnchecked(&zdiZendelInterface::getSceneService), scene);
    host.setValid(true);

    // With no host registered there is no object to call the getter on, so the unchecked form must
    // answer null too.
    Zendel::zdiSetZendelInterface(nullptr);
    EXPECT_EQ(Zendel::zdiHostService(&zdiZendelInterface::getSceneService), nullptr);
    EXPECT_EQ(Zendel::zdiHostServiceUnchecked(&zdiZendelInterface::getSceneService), nullptr);
    Zendel::zdiSetZendelInterface(&host);
}

TEST(CommonCoreWithoutHost, RoutinesAnswerNullAndDoNothing)
{
    Zendel::zdiSetZendelInterface(nullptr);
    EXPECT_EQ(CommonCore::memoryAlloc(8, "test", 1, nullptr), nullptr);
    EXPECT_EQ(CommonCore::memoryStringAlloc(8, "test", 1, nullptr), nullptr);
    EXPECT_EQ(CommonCore::memoryRealloc(nullptr, 8, "test", 1, nullptr), nullptr);
    EXPECT_EQ(CommonCore::classAlloc(8), nullptr);
    int local = 0;
    // The address of a local was never allocated by a host, so the free routines must return
    // without using it.
    CommonCore::memoryFree(&local, "test", 1);
    CommonCore::memoryStringFree(nullptr, "test", 1);
    CommonCore::classFree(&local);
    bool answer = true;
    CommonCore::errorMsg(Zendel::zdErrorQuestion, "t", 1, "f", nullptr, "m", answer);
    EXPECT_TRUE(answer);
    EXPECT_FALSE(CommonCore::isGameMode());
    EXPECT_EQ(CommonCore::pointerToOffset(&local), 0u);
}
} // namespace
