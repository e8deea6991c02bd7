#pragma once

#include <string_view>

namespace tessera::ui {

// This edition of the programs: the version of the project it was built from ("1.0"), and the
// day it was built, as year-month-day in UTC ("2026-12-19").
std::string_view EditionVersion();
std::string_view BuildDate();

} // namespace tessera::ui
