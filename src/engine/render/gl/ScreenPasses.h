#pragma once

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
    /// Copies the bound texture, blurring along its edges.
    void DrawFiltered(Device& device, Vec2 size) const;
    void DrawVignette(Device& device, const Vignette& vignette) const;

private:
    Program sky_;
    Program filter_;
    Program vignette_;
};

}  // namespace Engine::Gl
