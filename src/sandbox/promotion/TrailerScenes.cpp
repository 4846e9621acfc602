/*
 * Draws each trailer frame as SVG text computed from the time alone, so frames can be made in any
 * order. The helpers at the top turn shapes into elements, a scene function joins them, and
 * `Stage` wraps the result in a document with a sky. SVG paints in document order, so the order of
 * joining decides what covers what. `DrawTrailerScene` picks the scene by the game's name.
 */
#include "sandbox/promotion/TrailerScenes.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include <fmt/format.h>

#include "base/errors/Error.h"

namespace Sandbox {
namespace {

/// Swings between -1 and 1, once for each whole number.
float Swing(float turns) {
    // `Swing(0)` is 0 and `Swing(0.25f)` is 1. Adding a quarter to the argument therefore gives
    // the cosine, which the scenes pair with the plain swing to move things round an ellipse.
    return std::sin(2 * std::numbers::pi_v<float> * turns);
}

std::string Placed(std::string_view drawing, float x, float y, float degrees = 0, float scale = 1) {
    // SVG applies these from right to left: scale, rotate, then move. Drawings are therefore
    // outlined around their own origin, which is the point they turn and grow about. The raw
    // string needs its `svg` delimiter because the text itself contains a parenthesis followed by
    // a quote.
    return fmt::format(R"svg(<g transform="translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.3f})">{}</g>)svg", x, y,
                       degrees, scale, drawing);
}

std::string Disc(float x, float y, float radius, std::string_view color, float opacity = 1) {
    return fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="{}" opacity="{:.2f}"/>)", x, y, radius,
                       color, opacity);
}

std::string Path(std::string_view outline, std::string_view color) {
    return fmt::format(R"(<path d="{}" fill="{}"/>)", outline, color);
}

/// The stage is 160 by 120.
std::string Stage(std::string_view top, std::string_view bottom, std::string_view drawing) {
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120"><defs>
        <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="120">
        <stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>
        <rect width="160" height="120" fill="url(#sky)"/>{}</svg>)svg",
        top, bottom, drawing);
}

std::string Stars(float time) {
    std::string stars;
    for (int star = 1; star <= 22; ++star) {
        // Each star is 0.37 of a swing ahead of the one before, so they don't glint together.
        const float glint = Swing(2 * time + 0.37f * star);
        // The remainders scatter the stars without a random source, so each keeps its place from
        // frame to frame: star 3 lies at 183 % 157 = 26 and 117 % 113 = 4.
        stars += Disc(star * 61 % 157, star * star * 13 % 113, 1 + 0.35f * glint, "#fff", 0.65f + 0.3f * glint);
    }
    return stars;
}

/// A boat sails up to an island, where the houses go up one by one.
std::string Harbor(float time) {
    const auto wave = [](float y, float drift, std::string_view color) {
        // The outline repeats every 40 units and starts 40 left of the stage, so a shift from 0 up
        // to 40 leaves no gap and the jump back is not seen. `floor` makes this hold for a
        // negative drift too: -0.25 becomes 0.75, a shift of 30.
        return Placed(Path("M-40 0q10-6 20 0t20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0V60H-40z", color),
                      40 * (drift - std::floor(drift)), y);
    };
    const std::string cloud = Path("M0 0a6 6 0 0 1 2-12a9 9 0 0 1 17-1a6.5 6.5 0 0 1 3 13z", "#fff");
    const std::string boat =
        Path("M2-52l22 40H2z", "#fff") + Path("M-2-42v30h-18z", "#ffd54f") + Path("M-26-9h54l-9 16h-36z", "#e8553d");

    std::string scene = Disc(132, 22, 17 + Swing(2 * time), "#fff3b0", 0.4f) + Disc(132, 22, 11, "#fff3b0");
    scene += Placed(cloud, 30 - 20 * time, 28) + Placed(cloud, 90 - 12 * time, 20, 0, 0.7f);
    for (int house = 0; const char* roof : {"#e8553d", "#8257f5", "#ff9d1f"}) {
        // House 1 starts to grow at time 2 / 8 = 0.25 and is full at 0.375; each later house
        // follows 0.25 behind. The lower bound keeps the scale above zero.
        const float grown = std::fmax(0.01f, std::fmin(1, 8 * time - 2 * house));
        const std::string building =
            Path("M-7 4v-17h14v17z", "#fff8e7") + Path("M-10-12l10-10 10 10z", roof) + Path("M-2-4v-5h4v5z", "#1f73c9");
        // The added swing is 0 at full size and lifts a half-grown house to 0.75, so it shoots up
        // and then settles.
        scene += Placed(building, 110 + 19 * house, 72 - 3 * house, 0, grown + 0.25f * Swing(grown / 2));
        ++house;
    }
    // The island goes over the feet of the houses, and the boat goes between the waves behind it
    // and those in front.
    scene += Path("M84 90q12-22 76-26v26z", "#5fcf6b") + wave(84, time, "#46b0f0");
    // A quarter of a swing takes the boat from 22 to 68, slowing as it arrives.
    scene += Placed(boat, 22 + 46 * Swing(time / 4), 93 + 2 * Swing(3 * time), 5 * Swing(3 * time + 0.25f), 0.95f);
    return Stage("#6cc8ff", "#e4f8ff", scene + wave(96, -2 * time, "#2f90e0") + wave(108, 2 * time, "#1f73c9"));
}

/// Moths circle a swinging lantern.
std::string Lantern(float time) {
    std::string lantern;
    // The discs overlap, so the glow is strongest in the middle, where three layers of 0.12 add up
    // to about 0.32.
    for (const float radius : {46, 35, 25}) lantern += Disc(0, 62, radius + 1.5f * Swing(4 * time), "#ffd54f", 0.12f);
    lantern +=
        Path("M-1 0h2v42h-2z", "#c9873a") + R"(<rect x="-13" y="44" width="26" height="36" rx="7" fill="#ffd54f"/>)";
    lantern += Placed(Path("M0-19q10 12 5 18-5 5-10 0-5-6 5-18z", "#fff"), 0, 71, 8 * Swing(7 * time));
    for (const int y : {39, 77})
        lantern += fmt::format(R"(<rect x="-15" y="{}" width="30" height="8" rx="4" fill="#c9873a"/>)", y);

    std::string scene =
        Stars(time) + Path("M0 104q30-18 70-2t90-8v26H0z", "#221d55") + Path("M0 114q50-12 90-2t70-4v12H0z", "#14113a");
    // The lantern is drawn hanging from its origin, so it swings about a point just above the
    // stage.
    scene += Placed(lantern, 80, -2, 9 * Swing(2 * time));
    const std::string wings =
        Path("M0 0q-14-16-13-2 0 8 13 2 13 6 13-2 1-14-13 2-12 8-6 11 5 1 6-11 1 12 6 11 6-3-6-11z", "#efe9ff");
    // A larger lead puts a moth further along the same path and also makes it smaller.
    for (const float lead : {0.0f, 0.36f, 0.7f}) {
        const float turn = time + lead;
        // Squeezing only the width, to between 0.5 and 1, passes for a wing beat. `Placed` scales
        // both axes alike, hence the group of its own.
        const std::string moth =
            fmt::format(R"svg(<g transform="scale({:.2f} 1)">{}</g>)svg", 0.75f + 0.25f * Swing(17 * turn), wings);
        scene += Placed(moth, 80 + 56 * Swing(turn), 58 + 32 * Swing(turn + 0.25f), 25 * Swing(2 * turn), 1 - lead / 2);
    }
    return Stage("#1a1740", "#51479f", scene);
}

/// A turnip grows into a planet, with vegetables for moons.
std::string Orbit(float time) {
    const std::string turnip = Path("M0-17q-16-10-11-21 10 3 11 15 2-13 13-15 4 12-13 21z", "#b6f06a") +
                               Path("M0-20c26 0 27 32 5 41l-5 10-5-10c-22-9-21-41 5-41z", "#fff") +
                               Path("M0-20c13 0 19 8 20 17q-20 7-40 0c1-9 7-17 20-17z", "#c65bd6") +
                               Disc(-7, 5, 1.8f, "#232a5c") + Disc(7, 5, 1.8f, "#232a5c") +
                               Path("M-3 9q3 6 6 0z", "#232a5c");
    const std::string leaves = Path("M0-6l-6-7 5 2 1-4 1 4 5-2z", "#b6f06a");
    const std::string moons[] = {Path("M-5-5q5-4 10 0l-4 17h-2z", "#ff9d1f"), Disc(0, 0, 7, "#ff4f66"),
                                 Disc(0, 0, 6.5f, "#ffd54f")};

    std::string behind, before;
    float turn = time;
    for (const std::string& moon : moons) {
        // Runs from -1 at the far side to 1 at the near side, and sets the height, the size and
        // whether the moon is painted before or after the planet. At time 0 the first moon is at
        // 1, in front, and the other two are at -0.5, behind.
        const float nearness = Swing(turn + 0.25f);
        (nearness < 0 ? behind : before) +=
            Placed(moon + leaves, 62 * Swing(turn), 20 * nearness, 360 * turn, 1.1f + 0.3f * nearness);
        turn += 1.0f / 3;
    }
    // The ring has the radii of the moons' path, 62 and 20. A sweep of 1 draws the upper, far half
    // and 0 the lower, near half.
    const auto halfRing = [](int sweep) {
        return fmt::format(R"(<path d="M-62 0a62 20 0 0 {} 124 0" fill="none" stroke="#8fe8d8" stroke-width="1.5"/>)",
                           sweep);
    };
    const std::string planet =
        Placed(turnip, 80, 60 + 3 * Swing(2 * time), 8 * Swing(time), 0.9f + 0.45f * Swing(time / 4));
    // Both groups share one centre and tilt, so the halves of the ring meet while the planet is
    // painted between them.
    return Stage(
        "#0d4560", "#1fa89c",
        Stars(time) + Placed(halfRing(1) + behind, 80, 68, -12) + planet + Placed(halfRing(0) + before, 80, 68, -12));
}

}  // namespace

std::string DrawTrailerScene(const std::string& game, float time) {
    if (game == "harbor") return Harbor(time);
    if (game == "lantern") return Lantern(time);
    if (game == "orbit") return Orbit(time);
    throw Base::ArgumentError("No trailer is drawn for " + game);
}

}  // namespace Sandbox
