#pragma once

#include <optional>

#include "engine/render/PostProcessVolume.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace Engine::Gl {

/// What is drawn over the whole viewport at once. Blending and depth are the caller's to set.
class ScreenPasses {
public:
    ScreenPasses();

    /// At the far end of the depth range, so that only what is still empty is shaded.
    void DrawSky(Device& device, const WorldView& view) const;
    /// Copies the bound texture, blurring along its edges, with the vignette over it.
    void DrawFiltered(Device& device, Vec2 size, const Vignette& vignette) const;
    /// Builds the vignette's own pass, which only a world drawn without the filter needs. Before the first frame, so
    /// that the driver's compiler can be let go of.
    void PrepareVignette();
    /// Blends the vignette over what is drawn.
    void DrawVignette(Device& device, const Vignette& vignette);

private:
    Program sky_;
    Program filter_;
    std::optional<Program> vignette_;
};

}  // namespace Engine::Gl
