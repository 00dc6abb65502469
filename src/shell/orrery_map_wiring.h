#pragma once
// The orrery window OrreryWindow and the world map window MapWindow in the program: their
// services on the main window and the places dialog, their drawing in the recompute cycle,
// the places dialog's map buttons, and the registry's entries.
namespace bq {

// Fills orreryMapServices(), the cycle's drawOrrery and drawTerminator hooks and the places
// dialog's locateOnMap and orreryToTop services, and registers "brellOrreryfm" and
// "BrellMapfm".
void WireOrreryAndMap();

}  // namespace bq
