# cmake -P script: IN_DIR (data/vsop87d), PLANETS (file stems in row order, ","-separated)
# -> OUT (C++ header). Every printed series of a planet becomes one constexpr array of
# {A, B, C}; the engine picks the leading terms it uses.
string(REPLACE "," ";" PLANETS "${PLANETS}")
set(quantities L B R)
set(planet_names "")
set(body "")
foreach(planet IN LISTS PLANETS)
  string(SUBSTRING ${planet} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${planet} 1 -1 rest)
  set(name "k${first}${rest}")
  list(APPEND planet_names ${name})
  file(STRINGS ${IN_DIR}/${planet}.csv lines)
  list(REMOVE_AT lines 0)
  foreach(q IN LISTS quantities)
    foreach(k RANGE 5)
      set(rows_${q}${k} "")
      set(count_${q}${k} 0)
    endforeach()
  endforeach()
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "," ";" fields "${line}")
    list(GET fields 0 q)
    list(GET fields 1 k)
    list(GET fields 2 index)
    if(NOT index EQUAL count_${q}${k})
      message(FATAL_ERROR "${planet}.csv: ${q}${k} term ${index} out of order")
    endif()
    math(EXPR count_${q}${k} "${count_${q}${k}} + 1")
    list(GET fields 3 a)
    list(GET fields 4 b)
    list(GET fields 5 c)
    string(APPEND rows_${q}${k} "    {${a}, ${b}, ${c}},\n")
  endforeach()
  set(spans "")
  foreach(q IN LISTS quantities)
    foreach(k RANGE 5)
      if(rows_${q}${k} STREQUAL "")
        string(APPEND spans "    std::span<const VsopTerm>(),\n")
      else()
        string(APPEND body "inline constexpr VsopTerm ${name}${q}${k}[] = {\n${rows_${q}${k}}};\n")
        string(APPEND spans "    std::span<const VsopTerm>(${name}${q}${k}),\n")
      endif()
    endforeach()
  endforeach()
  string(APPEND body "inline constexpr PrintedSeries ${name} = {{\n${spans}}};\n\n")
endforeach()
list(JOIN planet_names ", " planet_list)
list(LENGTH planet_names planet_count)
file(WRITE ${OUT} "// Generated from data/vsop87d/*.csv; do not edit.
#pragma once
#include <array>
#include <span>

#include \"engine/planet_series.h\"

namespace bq::vsop87d_book {
// Index = quantity * 6 + power, quantities L, B, R; empty where the book prints no series.
using PrintedSeries = std::array<std::span<const VsopTerm>, 18>;

${body}inline constexpr std::array<PrintedSeries, ${planet_count}> kPrinted = {{${planet_list}}};
}  // namespace bq::vsop87d_book
")
