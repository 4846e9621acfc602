#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/WorldView.h"

namespace Engine::Gl {

/// A pair of shaders. Their sources come without a version or precision line, and may use the world as last given to
/// `SetView`:
///
///     uniform mat4 uViewProjection;
///     uniform vec3 uEye;
///     vec3 SkyColor(vec3 direction);          // of a unit direction
///     vec3 Fogged(vec3 color, vec3 fromEye);  // a straight colour at the world position uEye + fromEye
class Program {
public:
    /// Throws `InvalidOperationError` with the compiler's words.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Lets the driver free the megabytes it keeps for compiling, if a program was built since the last call. The next
    /// program built brings them back at a cost of milliseconds, so call it once the programs in use are built.
    static void ReleaseCompiler();

    void Use() const;

    /// These need the program in use.
    void SetView(const WorldView& view) const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint id_;
};

}  // namespace Engine::Gl
