/*
 * Builds the runner's two animation graphs out of tracks, each of which drives one channel of one
 * named joint. Small helpers make tracks that hold still, play once or repeat; a function for each
 * clip gathers them, and the two public functions set the clips into states and layers. Key times
 * are fractions of the clip, so changing its seconds stretches the motion without touching the
 * keys. Joint names have to match those given where the figure and the board are built.
 */
#include "content/world/runner/Animations.h"

#include <initializer_list>
#include <vector>

namespace Content {

using namespace Engine;
using enum Channel;

namespace {

using Keys = std::initializer_list<Vec2>;
using Tracks = std::vector<AnimationTrack>;

AnimationTrack Hold(const char* joint, Channel channel, float value) {
    return {joint, channel, Curve::Constant(value)};
}

// For clips that play once: the last key need not return to the first.
AnimationTrack Move(const char* joint, Channel channel, Keys keys) {
    return {joint, channel, Curve::Smooth(keys)};
}

// The keys should end on the value they begin with, or the joint jumps each time the clip starts
// over.
AnimationTrack Loop(const char* joint, Channel channel, Keys keys) {
    return {joint, channel, Curve::Cycle(keys)};
}

/// There and back, once in the clip.
AnimationTrack Sway(const char* joint, Channel channel, float from, float to) {
    return Loop(joint, channel, {{0, from}, {0.5f, to}, {1, from}});
}

/// Bounces on its toes. The camera looks lower than in the run, which lifts the runner clear of the shop.
Tracks Idle() {
    // The hips sink while both knees bend, halfway through the clip. The thighs swing about
    // different middles, 25 and 4 degrees, which keeps the left foot ahead of the right.
    return {
        Sway("Hips", Y, -0.008f, -0.05f), Sway("Spine", AngleZ, -2, -8),   Sway("Head", AngleZ, 2, 7),
        Sway("ThighL", AngleZ, 18, 32),   Sway("KneeL", AngleZ, -16, -44), Hold("ThighL", AngleX, -6),
        Sway("ThighR", AngleZ, -4, 12),   Sway("KneeR", AngleZ, -12, -40), Hold("ThighR", AngleX, 6),
        Sway("ShoulderL", AngleZ, 4, -8), Sway("ElbowL", AngleZ, 55, 85),  Hold("ShoulderL", AngleX, -16),
        Sway("ShoulderR", AngleZ, 4, -8), Sway("ElbowR", AngleZ, 55, 85),  Hold("ShoulderR", AngleX, 16),
        Hold("CameraMount", Y, -0.9f),    Hold("CameraAim", Y, -1.2f),     Hold("CameraAim", Z, 0.6f),
        Hold("CameraMount", X, -0.5f),
    };
}

Tracks Run() {
    // One clip is two steps. The right leg has the left one's keys half a clip later: 48 degrees
    // at 0 for the left thigh, at 0.5 for the right. The hips therefore bob twice. The spine turns
    // against the hips that carry it, and the head's 12 degrees undo most of its lean of -15. The
    // arms are left to the second layer.
    return {
        Loop("Hips", Y, {{0, 0.03f}, {0.2f, -0.04f}, {0.5f, 0.03f}, {0.7f, -0.04f}, {1, 0.03f}}),
        Sway("Hips", AngleY, 7, -7),
        Sway("Spine", AngleY, -9, 9),
        Hold("Spine", AngleZ, -15),
        Hold("Head", AngleZ, 12),
        Loop("ThighL", AngleZ, {{0, 48}, {0.25f, 2}, {0.5f, -42}, {0.8f, 30}, {1, 48}}),
        Loop("KneeL", AngleZ, {{0, -35}, {0.12f, -22}, {0.4f, -22}, {0.72f, -115}, {1, -35}}),
        Loop("ThighR", AngleZ, {{0, -42}, {0.3f, 30}, {0.5f, 48}, {0.75f, 2}, {1, -42}}),
        Loop("KneeR", AngleZ, {{0, -42}, {0.22f, -115}, {0.5f, -35}, {0.62f, -22}, {0.9f, -22}, {1, -42}}),
    };
}

Tracks Push() {
    // The elbow's turn adds to the shoulder's: 52 + 42 = 94 degrees from hanging, so the forearms
    // reach forward about level. `Kick` starts its arms from the same angles, so change both
    // together.
    return {Hold("ShoulderL", AngleZ, 52), Hold("ElbowL", AngleZ, 42), Hold("ShoulderR", AngleZ, 52),
            Hold("ElbowR", AngleZ, 42)};
}

/// Thrown onto its back.
Tracks Fall() {
    // Hip heights are offsets from where the joint rests: 0.63 - 0.48 leaves them 0.15 above the
    // ground, with a small bounce at 0.62. The shoulders have opposite signs because each arm
    // swings out to its own side.
    return {
        Move("Figure", X, {{0, 0}, {0.5f, -0.75f}, {0.8f, -0.9f}}),
        Move("Hips", Y, {{0, 0}, {0.2f, 0.2f}, {0.5f, -0.48f}, {0.62f, -0.4f}, {0.75f, -0.48f}}),
        Move("Hips", AngleZ, {{0, 0}, {0.5f, 80}, {0.65f, 88}, {1, 78}}),
        Move("ThighL", AngleZ, {{0, 20}, {0.55f, 70}, {1, 45}}),
        Move("KneeL", AngleZ, {{0, -20}, {1, -70}}),
        Move("ThighR", AngleZ, {{0, 0}, {0.6f, 55}, {1, 10}}),
        Move("ShoulderL", AngleX, {{0, 0}, {0.4f, -110}}),
        Move("ShoulderR", AngleX, {{0, 0}, {0.4f, 110}}),
    };
}

/// The kick begins with "Skin" set back by 0.9 m, which "Figure" makes up for at first. It hops back, strides in,
/// plants its left foot and swings the right one through the stack at 0.3.
Tracks Kick() {
    // In a clip of 2.8 seconds at normal speed, the hit at 0.3 comes after 0.84 seconds. The right
    // thigh whips from -72 to 75 degrees between 0.26 and 0.31 while its knee straightens. Spine
    // and head start at the values that `Run` holds, -15 and 12, and the arms at those of `Push`,
    // so the kick takes over without a jolt. The last keys lie at 0.6, which leaves over a second
    // of follow-through.
    return {
        Move("Figure", X, {{0, 0.9f}, {0.1f, 0.15f}, {0.13f, 0.15f}, {0.24f, 0.8f}, {0.3f, 0.93f}, {0.46f, 1.05f}}),
        Move("Hips", Y,
             {{0, 0},
              {0.05f, 0.14f},
              {0.12f, -0.1f},
              {0.19f, 0.1f},
              {0.25f, -0.05f},
              {0.3f, 0.06f},
              {0.36f, 0.3f},
              {0.47f, -0.1f},
              {0.56f, 0}}),
        Move("Spine", AngleZ, {{0, -15}, {0.05f, 0}, {0.13f, -28}, {0.24f, -12}, {0.32f, 28}, {0.48f, -16}, {0.6f, 0}}),
        Move("Head", AngleZ, {{0, 12}, {0.13f, 20}, {0.32f, -14}, {0.6f, 8}}),
        Move("ThighR", AngleZ,
             {{0, 10}, {0.12f, 42}, {0.2f, -35}, {0.26f, -72}, {0.31f, 75}, {0.37f, 122}, {0.47f, 32}, {0.56f, 0}}),
        Move("KneeR", AngleZ,
             {{0, -40}, {0.12f, -62}, {0.18f, -25}, {0.27f, -105}, {0.31f, -4}, {0.38f, -4}, {0.47f, -60}, {0.56f, 0}}),
        Move("ThighL", AngleZ,
             {{0, 0}, {0.11f, -14}, {0.19f, 58}, {0.25f, 22}, {0.31f, -18}, {0.38f, -10}, {0.47f, 32}, {0.56f, 0}}),
        Move("KneeL", AngleZ,
             {{0, -40}, {0.11f, -42}, {0.16f, -85}, {0.23f, -22}, {0.3f, -8}, {0.37f, -55}, {0.47f, -60}, {0.56f, 0}}),
        Move("ShoulderL", AngleZ, {{0, 52}, {0.12f, 30}, {0.24f, -55}, {0.32f, 85}, {0.5f, 10}}),
        Move("ShoulderL", AngleX, {{0.1f, 0}, {0.26f, -45}, {0.5f, -12}}),
        Move("ElbowL", AngleZ, {{0, 42}, {0.12f, 85}, {0.3f, 30}}),
        Move("ShoulderR", AngleZ, {{0, 52}, {0.12f, -45}, {0.24f, 75}, {0.32f, -75}, {0.5f, 10}}),
        Move("ShoulderR", AngleX, {{0.1f, 0}, {0.3f, 35}, {0.5f, 12}}),
        Move("ElbowR", AngleZ, {{0, 42}, {0.12f, 85}, {0.3f, 30}}),
        Move("Handle", ScaleY, {{0, 1}, {0.08f, 0.01f}}),
        Move("Handle", ScaleX, {{0, 1}, {0.08f, 0.01f}}),
        // The camera's pose for the kick is a close one: this keeps the stride and the stack in the picture.
        Move("CameraMount", Z, {{0, 0}, {0.22f, -2.15f}}),
        Move("CameraMount", Y, {{0, 0}, {0.22f, -1.1f}}),
        Move("CameraAim", X, {{0, 0}, {0.2f, -0.45f}}),
    };
}

/// Jumps with its arms up, where the kick left it.
Tracks Cheer() {
    // These three values repeat the last keys of `Kick`. If they differed, the figure would slide
    // or the handle would grow back as the cheer begins.
    return {
        Hold("Figure", X, 1.05f),
        Hold("Handle", ScaleX, 0.01f),
        Hold("Handle", ScaleY, 0.01f),
        Sway("Hips", Y, -0.07f, 0.25f),
        Sway("ThighL", AngleZ, 28, 0),
        Sway("KneeL", AngleZ, -55, -15),
        Sway("ThighR", AngleZ, 28, 0),
        Sway("KneeR", AngleZ, -55, -15),
        Sway("ShoulderL", AngleX, -110, -150),
        Sway("ShoulderR", AngleX, 110, 150),
        Hold("Head", AngleZ, 10),
    };
}

// The fade of 0.3 seconds is a default for the looping states, which a caller may change on the
// result.
AnimationState Looping(const char* name, float seconds, Tracks tracks) {
    return {
        .name = name, .clip = {.seconds = seconds, .loops = true, .tracks = std::move(tracks)}, .fadeSeconds = 0.3f};
}

}  // namespace

std::shared_ptr<const AnimationGraph> IdleAnimation() {
    AnimationState idle = Looping("Idle", 0.9f, Idle());
    // The graph has no other state to fade from.
    idle.fadeSeconds = 0;
    return std::make_shared<AnimationGraph>(AnimationGraph{{AnimationLayer{.states = {idle}}}});
}

std::shared_ptr<const AnimationGraph> RunAnimation() {
    const AnimationState fall{.name = "Fall", .clip = {.seconds = 0.8f, .tracks = Fall()}, .fadeSeconds = 0.1f};
    // `next` finds its state by name, so it has to match the name given to "Cheer" below.
    const AnimationState kick{.name = "Kick",
                              .clip = {.seconds = 2.8f, .tracks = Kick()},
                              .speedParameter = "KickSpeedMult",
                              .next = "Cheer"};
    const AnimationLayer body{.states = {Looping("Run", 0.46f, Run()), fall, kick, Looping("Cheer", 0.6f, Cheer())}};
    const AnimationLayer arms{.states = {Looping("Push", 1, Push())}};
    // The order counts: `Stumble` addresses the arms as layer 1, and turns it off for a fall so
    // that the hands let go of the handle.
    return std::make_shared<AnimationGraph>(AnimationGraph{{body, arms}});
}

}  // namespace Content
