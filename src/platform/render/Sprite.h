#pragma once
// Named pictures for images and inline text icons. A sprite is an emoji, a picture file, or pixels made by code; it
// is rasterised into the atlas the first time it is drawn. Sprites live for the whole run, so a `const Sprite*`
// stays valid.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Atlas.h"

namespace platform {

class Sprite {
public:
    const std::string& Name() const { return name_; }
    /// The emoji it is drawn from; empty for a sprite of a picture or of pixels.
    const std::string& Emoji() const { return emoji_; }
    /// The sprite's place in the atlas, rasterised on first use; empty when it cannot be made.
    const AtlasRegion& Region() const;
    /// Width over height, 1 until known.
    float Aspect() const;

private:
    friend struct SpriteAccess;
    std::string name_;
    std::string emoji_;               // or
    std::string file_;                // or
    std::vector<std::uint8_t> rgba_;  // with
    int width_ = 0, height_ = 0;
    mutable AtlasRegion region_;
    mutable unsigned generation_ = 0;
};

namespace Sprites {

/// Registers (or replaces) a sprite drawn from an emoji, given as UTF-8.
const Sprite& AddEmoji(std::string name, std::string utf8);
/// Registers a sprite from a picture file that SDL_image reads.
const Sprite& AddFile(std::string name, std::string path);
/// Registers a sprite from RGBA pixels, top row first.
const Sprite& AddPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
/// Registers a sprite from an encoded picture held in memory (PNG, JPEG, BMP...: what SDL_image reads), such as
/// downloaded bytes. Decoded at once; null, and nothing registered, when the bytes are not a picture.
const Sprite* AddEncoded(std::string name, std::string_view bytes);
/// The sprite of that name, or null.
const Sprite* Find(std::string_view name);

}  // namespace Sprites
}  // namespace platform
