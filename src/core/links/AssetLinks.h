/*
 * Gives four asset types a concrete link class each over `LinkTo`, which does the loading and
 * caching. The classes add only type descriptions, which name `Link`, not the template, as their
 * base.
 */
#pragma once

#include "core/links/LinkTo.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace VantorFramework::Core {

class AudioClipLink final : public LinkTo<AudioClip> {
    DESCRIBE(AudioClipLink, (Link))
};

class Texture2DLink final : public LinkTo<Texture> {
    DESCRIBE(Texture2DLink, (Link))
};

class SpriteLink final : public LinkTo<Sprite> {
    DESCRIBE(SpriteLink, (Link))
};

class MaterialLink final : public LinkTo<Material> {
    DESCRIBE(MaterialLink, (Link))
};

}  // namespace VantorFramework::Core
