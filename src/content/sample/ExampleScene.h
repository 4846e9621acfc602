#pragma once

namespace Content {

/// The rewards SDK's sample: `./run --scene ExampleScene`.
inline constexpr char kExampleScene[] = "ExampleScene";

void AddExampleScene();

}  // namespace Content
