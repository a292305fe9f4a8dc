#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 18;
constexpr uint32_t kDestroyInstanceLine = 13;

// The test scripts only prove that registration, lookup and calls work.
void testScriptA(uintptr_t, uintptr_t) {}
void testScriptB(uintptr_t, uintptr_t) {}
} // namespace

GCO_DEFINE_SINGLETON(pscScriptManager, gcoManager, "ScriptManager", "PlayScript\\pscScriptManager", kFactoryLine,
                     "PlayScript\\pscScriptManager", kDestroyInstanceLine)

void pscScriptManager::startUp() { begin(); }

void pscScriptManager::shutDown() { end(); }

void pscScriptManager::begin()
{
    gscScriptManager::begin();
    addScript(0, "Test2", &testScriptA);
    addScript(0, "Test3", &testScriptA);
    addScript(0, "Test4", &testScriptB);
    addScript(0, "Test5", &testScriptB);

    m_testHandle = findScript(0, "Test5");
    if (const gscScriptEntry* entry = resolveScript(m_testHandle); entry->callback)
        entry->callback(0, 0);
    if (const gscScriptEntry* entry = getScript(0, "Test3"); entry->callback)
        entry->callback(0, 0);
}

void pscScriptManager::update(Zendel::zdiWorld*, const gcoFrameData*) {}

void pscScriptManager::registerClasses() {}
} // namespace ZendelGame
