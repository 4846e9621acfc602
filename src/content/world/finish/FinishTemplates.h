#pragma once

namespace Content {

/// The resource paths of the run-up, a multiplier segment and the end wall.
inline constexpr char kRunUpTemplate[] = "Finish/RunUp";
inline constexpr char kSegmentTemplate[] = "Finish/Segment";
inline constexpr char kEndWallTemplate[] = "Finish/EndWall";

void AddFinishTemplates();

}  // namespace Content
