/*
 * Holds one settings object for the whole process, created on first use.
 */
#include "scenes/SceneSettings.h"

namespace zorvik {

SceneSettings& SceneSettings::current() {
    static SceneSettings settings;
    return settings;
}

} // namespace zorvik
