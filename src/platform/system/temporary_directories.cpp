/*
 * Builds the list afresh from the environment and fixed paths, keeping the first of equal places
 * and dropping relative ones.
 */
#include "platform/system/temporary_directories.h"

#include <algorithm>

#include "platform/system/environment.h"
#include "platform/system/paths.h"

namespace kelm {

std::vector<std::string> temporaryDirectories() {
    std::vector<std::string> places;
    for (std::string place : {environmentVariable("TMPDIR"), std::string("/tmp"),
                              environmentVariable("XDG_RUNTIME_DIR"), std::string("/var/tmp")}) {
        // Makes `/tmp/` equal to `/tmp`, so that it is listed once; a lone `/` stays.
        while (place.size() > 1 && place.ends_with('/')) {
            place.pop_back();
        }
        if (isAbsolutePath(place) && std::ranges::find(places, place) == places.end()) {
            places.push_back(std::move(place));
        }
    }
    return places;
}

}  // namespace kelm
