/*
 * Reads the maps from the SNL/Maps resource into a per-run cache when that is empty, and hands out
 * the cached list itself.
 */
#include "snl/board/WarpMaps.h"

#include "engine/core/Resources.h"
#include "engine/core/Services.h"

namespace Tarvelo::SNL {

std::vector<WarpMap>& WarpMaps::All() {
    auto& cache = PerRun<WarpMaps>();
    if (cache.maps.empty()) cache = FromJson<WarpMaps>(Resources::Text("SNL/Maps").value()).value();
    return cache.maps;
}

}  // namespace Tarvelo::SNL
