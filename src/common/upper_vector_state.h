#pragma once
// Leaving code that used the wide (256-bit) vector registers without clearing their upper
// halves makes every later SSE instruction pay for the mixed state on many Intel
// processors, up to several times the engine's own cost. Qt's raster painting can leave
// them so. The engine's entry points that the windows call clear that state first.

namespace bq {

// Clears the upper halves of the AVX registers (vzeroupper) when the processor has them;
// does nothing on processors without AVX or other than x86. Leaves every value the program
// holds unchanged: the compiled code keeps nothing in those halves across a call.
void ClearUpperVectorState();

}  // namespace bq
