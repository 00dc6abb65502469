#pragma once
// The font that reports and printouts are set in: one whose characters all have the same
// advance, so that their columns line up. It is chosen by measuring its glyphs, since some
// monospaced fonts (such as "Noto Sans Mono") are not marked fixed-pitch on every system.
#include <QFont>
#include <QString>

namespace bq {

// A font in which the printable ASCII characters and the printable characters of `text` all
// have the same advance: "Courier New" where it is installed, else the system's fixed-pitch
// font, else the first installed family (those marked fixed-pitch first) that sets them so.
// Where no font sets every character of `text` alike, the first of them that sets printable
// ASCII alike; where none does, the system's fixed-pitch font.
QFont FixedPitchFont(const QString& text = {});

}  // namespace bq
