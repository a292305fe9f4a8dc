#pragma once
// A list of names stored after its count, one key a name, the key made from
// the name's index by a format ("spawnName%02d"). Writing stores the count
// and every name. Reading replaces the list and takes the names one by one,
// up to the count or the first name the archive lacks: a damaged count
// (billions) costs no room that names do not fill, and a negative one reads
// none.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
// False only when the list had no room for a name it read (the names before
// it are kept).
bool gcoSerializeNameList(Zendel::zdiArchive& archive, const char* countKey, const char* keyFormat,
                          CommonCore::zdVector<CommonCore::zdString>& names);
} // namespace ZendelGame
