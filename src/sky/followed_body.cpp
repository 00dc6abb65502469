/*
 * Returns the body index a place's view follows, checked against the body table's row count before
 * any caller indexes with it.
 */
#include "sky/followed_body.h"

#include "common/body_table.h"
#include "common/errors.h"
#include "common/program_state.h"

namespace bq {

int FollowedBody(int place) {
  const PlaceView& view = programState().views[place == 1 ? 0 : 1];
  if (!view.followsBody) return -1;
  if (view.bodyIndex < 0 || view.bodyIndex >= kBodyRows) {
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  }
  return view.bodyIndex;
}

}  // namespace bq
