#pragma once

namespace Content {

/// A stretch of road with a figure, a tower, blocks, a gate and scenery: one of everything the renderer draws.
void BuildShowcaseScene();

}  // namespace Content
