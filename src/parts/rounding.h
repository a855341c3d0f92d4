#pragma once

namespace vexa {

// Rounds in single precision, a half towards positive infinity: 2.5 gives 3, and -2.5 gives -2.
// Decimals below 0 round to tens, hundreds and so on.
float RoundToDecimals(float value, int decimals);

}  // namespace vexa
