# cmake -DOUTPUT=<header> -P build_date.cmake: writes the day of the build into the header as
# TESSERA_BUILD_DATE, year-month-day in UTC, or the day SOURCE_DATE_EPOCH names where it is set,
# so that a package built again from the same source says the same. The header is rewritten only
# when the day has changed, so that only what includes it is compiled again.
string(TIMESTAMP day "%Y-%m-%d" UTC)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "#define TESSERA_BUILD_DATE \"${day}\"\n")
