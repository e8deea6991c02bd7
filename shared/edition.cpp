/*
 * Both functions return views of values fixed when the code is compiled.
 */
#include "shared/edition.hpp"

#include "tessera_build_date.hpp"

namespace tessera::ui {

std::string_view EditionVersion() {
    return TESSERA_VERSION;
}

std::string_view BuildDate() {
    return TESSERA_BUILD_DATE;
}

} // namespace tessera::ui
