#include "Play/PlayCinematic/pciCutCurveEditorManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pciCutCurveEditorManager, gcoManager, "pciCutCurveEditorManager",
                     "PlayCinematic\\pciCutCurveEditorManager", kFactoryLine, "PlayCinematic\\pciCutCurveEditorManager",
                     kDestroyInstanceLine)

void pciCutCurveEditorManager::update(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
