// The elements of a manual's block that service plans and adjustment citations are made of.
#pragma once

namespace vexa {

// Values of TB_TM_BlockContent.KindOfContentID.
inline constexpr int kLineEndContent = 0;
inline constexpr int kTextContent = 2;
inline constexpr int kNewLineContent = 3;
inline constexpr int kAdjustmentContent = 6;

}  // namespace vexa
