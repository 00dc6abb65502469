#pragma once
// The body that a place's view follows.

namespace bq {

// Body index (0..6 the planets, 7..18 the zodiac signs) that the view of `place` (1 or 2)
// follows, or -1 when it follows none. An index outside 0..18 (it comes from stored views
// and scripts) raises ProgramError 9 (subscript out of range).
int FollowedBody(int place);

}  // namespace bq
