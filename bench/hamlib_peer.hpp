#pragma once

// Hamlib, the general amateur-radio library the locator computations are measured against.
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

namespace tessera::bench {

// Hamlib reports every call on its debug channel unless told to keep quiet; what is left of that
// in each call is part of its cost.
inline const bool HamlibQuiet = [] {
    rig_set_debug(RIG_DEBUG_NONE);
    return true;
}();

} // namespace tessera::bench
