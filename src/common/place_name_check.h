#pragma once
// The one check of a place name, wherever a name comes from: the place list, the search files,
// and the names kept in the settings store.
#include <string>

namespace bq {

// What keeps a text from being a place name: a control character (a line break would end the
// record of any file that keeps the name) or more than kPlaceNameMaxLength characters (more
// than the places window takes). A double quote keeps a name out of the place list and the
// search files only (their record form has no escape), so it is reported only where neither
// of the others is found. The check stops at the limit: a text of any length costs no more.
enum class PlaceNameFault { None, Quote, ControlCharacter, TooLong };
PlaceNameFault FindPlaceNameFault(const std::string& name);

}  // namespace bq
