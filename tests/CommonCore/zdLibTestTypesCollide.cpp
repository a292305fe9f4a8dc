// Two types whose names collide with declared test types under the name hash:
// one differs only in letter case, the other has a digit where a letter is
// ('8' and 'x' keep the same low five bits). This source sorts after
// zdLibTestTypes.cpp, so they register later and stay out of the registry.
#include "CommonCore/zdLibTestTypes.h"

namespace ZendelTest
{
#define ZDTESTSHAPE_FIELDS(F) F(4, extra, zdLibInt, Required)
ZD_LIB_VIRTUAL_TYPE(ZDTESTSHAPE, 8);
struct ZDTESTSHAPE : ZDTESTSHAPE_Base
{
};
ZD_LIB_DEFINE_TYPE(ZDTESTSHAPE, "collidingShape")

#define zdTestBo8_FIELDS(F) F(0, extra, zdLibInt, Required)
ZD_LIB_PLAIN_TYPE(zdTestBo8, 4);
struct zdTestBo8 : zdTestBo8_Base
{
};
ZD_LIB_DEFINE_TYPE(zdTestBo8, "collidingBox")
} // namespace ZendelTest
