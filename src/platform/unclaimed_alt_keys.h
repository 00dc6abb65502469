#pragma once
// An Alt+letter is an access key: when no control of the active window claims it, it does
// nothing. Left alone, a text box, an editable drop-down list or a list's keyboard search
// would take the letter as typed text.
class QObject;

namespace bq {

// From now on, for as long as `owner` lives, a key press with Alt (without Ctrl, so that
// AltGr, which some systems report as Ctrl+Alt, still types) and printable text that no
// shortcut took is dropped. Keys without text (Alt+Down) and open menus, whose items take
// their letters with Alt held, are left alone.
void DropUnclaimedAltKeys(QObject& owner);

}  // namespace bq
