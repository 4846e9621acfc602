#pragma once

#include "engine/render/MeshBuilder.h"

/// The islands have their lawn at y 0. Foliage and a balloon's stripes take the renderer's colour.
namespace Content {

void GroveIslandModel(Engine::MeshBuilder& mesh);
void PeakIslandModel(Engine::MeshBuilder& mesh);
void CloudModel(Engine::MeshBuilder& mesh);
void BalloonModel(Engine::MeshBuilder& mesh);

}  // namespace Content
