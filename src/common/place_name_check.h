#pragma once
// The one check of a place name, wherever a name comes from: the place list, the search files,
// the names kept in the settings store and those a played script gives.
#include <string>

namespace bq {

// What keeps a UTF-8 text from being a place name: a control character (a line break would end
// the record of any file that keeps the name; U+2028 and U+2029 break a label's line) or more
// than kPlaceNameMaxLength characters (more than the places window takes), counted as the name
// is shown: a byte that starts no well-formed character shows as one U+FFFD. A double quote keeps a name out of the place list and the
// search files only (their record form has no escape), so it is reported only where neither
// of the others is found. The check stops at the limit: a text of any length costs no more.
enum class PlaceNameFault { None, Quote, ControlCharacter, TooLong };
PlaceNameFault FindPlaceNameFault(const std::string& name);

// Whether a place may bear `name`: it has no fault but perhaps a double quote, which the places
// window takes. A name read from a file that keeps no quoted fields is taken only where this
// holds.
bool PlaceCouldBearName(const std::string& name);

}  // namespace bq
