#pragma once
// File > Edit Script: a script file edited in the comment and script editor window.
namespace bq {

// The open dialog, the editor on the chosen file, and once the editor has saved it the offer
// to reload the edited script (back into the editor while the user asks to re-edit a file
// that is not a script file). Cancel and an unreadable file end it without a message.
void editScript();

}  // namespace bq
