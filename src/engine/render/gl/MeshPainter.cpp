/*
 * Draws queued meshes by instancing: one buffer holds the frame's instances, and each batch points
 * the instance attributes at its own stretch of it. `Prepare` uploads that buffer and sets the
 * uniforms, so it must come before `Draw`, which walks the batches of one pass. Meshes are
 * uploaded when first drawn, and their copies go in a later `Prepare` once the mesh has died.
 */
#include "engine/render/gl/MeshPainter.h"

#include <cstddef>

namespace Engine::Gl {
namespace {

using Instance = MeshQueue::Instance;
using Vertex = Mesh::Vertex;

// Locations 4 to 6 hold the three rows of `aRows`, 7 the base colour and 8 the last pair. Both
// constants must agree with the shader's layout.
constexpr GLuint kFirstInstanceLocation = 4;
constexpr GLuint kInstanceLocations = 5;

// Light is worked out at the vertices: a software renderer pays for every operation on every pixel.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTint;
layout(location = 4) in mat3x4 aRows;
layout(location = 7) in vec4 aBaseColor;
layout(location = 8) in vec2 aLitAndGloss;
uniform vec3 uToSun;
uniform vec4 uSun;
uniform vec4 uFromAbove;
uniform vec4 uFromBelow;
out vec4 vColor;
out vec3 vFromEye;

void main() {
    vec3 world = vec4(aPosition, 1.0) * aRows;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vFromEye = world - uEye;

    // The cofactors keep a normal true under an uneven scale.
    vec3 x = aRows[0].xyz, y = aRows[1].xyz, z = aRows[2].xyz;
    vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    float facing = max(dot(normal, uToSun) * 0.85 + 0.15, 0.0);
    vec3 light = mix(uFromBelow.rgb, uFromAbove.rgb, normal.y * 0.5 + 0.5) + uSun.rgb * facing;
    float highlight = pow(max(dot(normal, normalize(uToSun - normalize(vFromEye))), 0.0), 12.0);

    vec4 color = aColor * mix(vec4(1.0), aBaseColor, aTint);
    vColor = vec4(mix(color.rgb, color.rgb * light + 0.5 * aLitAndGloss.y * highlight, aLitAndGloss.x), color.a);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 vColor;
in vec3 vFromEye;
out vec4 oColor;

void main() {
    oColor = vec4(Fogged(vColor.rgb, vFromEye), vColor.a);
})";

}  // namespace

MeshPainter::MeshPainter() : program_(kVertexShader, kFragmentShader) {}

void MeshPainter::Prepare(const MeshQueue& queue, const Light& light) {
    // Frees the buffers of dead meshes. Should a new mesh take a dead one's address before this
    // runs, `Bind` finds the source expired and uploads afresh.
    std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
    Fill(instances_, GL_ARRAY_BUFFER, queue.Instances(), GL_STREAM_DRAW);

    program_.Use();
    program_.SetView(queue.View());
    program_.Set("uToSun", -(LookRotation(light.direction) * kForward));
    program_.Set("uSun", light.sun);
    program_.Set("uFromAbove", light.fromAbove);
    program_.Set("uFromBelow", light.fromBelow);
}

void MeshPainter::Draw(Device& device, const MeshQueue& queue, MeshQueue::Pass pass) {
    program_.Use();
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // The shader puts out straight alpha, unlike the premultiplied colours drawn elsewhere, whose
    // blending is restored at the end.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const MeshQueue::Batch& batch : queue.Batches()) {
        if (batch.pass != pass) continue;
        Bind(*batch.mesh);

        // An attribute pointer remembers the array buffer bound when it is set, and `Bind` may
        // have left the mesh's vertices bound.
        glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
        for (GLuint i = 0; i < kInstanceLocations; ++i) {
            // The offset selects the batch, as OpenGL ES 3.0 has no first-instance argument. A
            // batch with `first` 10 starts ten instances in, and each attribute lies one `Vec4`
            // after the last.
            SetAttribute(kFirstInstanceLocation + i, i + 1 < kInstanceLocations ? 4 : 2, GL_FLOAT, sizeof(Instance),
                         batch.first * sizeof(Instance) + i * sizeof(Vec4));
        }
        device.Draw((*batch.mesh)->Indices().size(), 0, batch.count);
    }
    glBindVertexArray(0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
}

void MeshPainter::Bind(const std::shared_ptr<Mesh>& mesh) {
    // A mesh not seen before gets an empty copy, whose source counts as expired, so it takes the
    // upload path below.
    Copy& copy = copies_[mesh.get()];
    glBindVertexArray(copy.layout.Id());
    if (!copy.source.expired()) return;

    copy.source = mesh;
    // The vertex array records the index buffer binding, so it has to be bound before this.
    Fill(copy.indices, GL_ELEMENT_ARRAY_BUFFER, mesh->Indices(), GL_STATIC_DRAW);
    Fill(copy.vertices, GL_ARRAY_BUFFER, mesh->Vertices(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, tint));
    for (GLuint i = 0; i < kInstanceLocations; ++i) glVertexAttribDivisor(kFirstInstanceLocation + i, 1);
}

}  // namespace Engine::Gl
