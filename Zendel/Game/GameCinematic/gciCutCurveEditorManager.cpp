#include "Game/GameCinematic/gciCutCurveEditorManager.h"

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kCutCurveEditorManagerDestroyInstanceLine = 30;
} // namespace

GCO_DEFINE_SINGLETON_BASE(gciCutCurveEditorManager, gcoManager, "gciCutCurveEditorManager",
                          "GameCinematic\\gciCutCurveEditorManager", kCutCurveEditorManagerDestroyInstanceLine)
} // namespace ZendelGame
