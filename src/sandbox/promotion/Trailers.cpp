/*
 * Renders a five-second silent-format clip per catalogue game, one SVG scene per frame, into a
 * folder beside the assets. Each clip is encoded under a draft name and gets its final name once
 * it is finished.
 */
#include "sandbox/promotion/Trailers.h"

#include "engine/media/Mp4Writer.h"
#include "sandbox/promotion/Catalogue.h"
#include "sandbox/promotion/TrailerScenes.h"

namespace Sandbox {
namespace {

constexpr int kWidth = 288;
constexpr int kHeight = 216;
constexpr int kFramesPerSecond = 24;
constexpr int kFrames = 5 * kFramesPerSecond;

}  // namespace

std::filesystem::path TrailersFolder(const std::filesystem::path& assetsFolder) {
    // For "build/assets" this gives "build/trailers". With a trailing slash, parent_path() would
    // be "build/assets" itself, and the folder would land inside the assets.
    return assetsFolder.parent_path() / "trailers";
}

void WriteTrailers(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path folder = TrailersFolder(assetsFolder);
    std::filesystem::create_directories(folder);
    const Catalogue catalogue = Catalogue::Load(assetsFolder);
    for (const InventedGame& game : catalogue.games) {
        // A sandbox that runs meanwhile goes on serving the last build's copy whole, never one half written.
        const std::filesystem::path file = folder / (game.name + ".mp4");
        const std::filesystem::path draft = folder / (game.name + ".draft.mp4");
        Engine::Mp4Writer video(draft, kWidth, kHeight, kFramesPerSecond);
        // The scene's time goes from 0 to 119/120 and never reaches 1.
        for (int frame = 0; frame < kFrames; ++frame)
            video.Add(Engine::Bitmap::FromSvg(DrawTrailerScene(game.name, 1.0f * frame / kFrames), kWidth, kHeight));
        video.Finish();
        std::filesystem::rename(draft, file);
    }
}

}  // namespace Sandbox
