/*
 * Keeps one table of sprites by name for the whole process and turns a sprite into atlas pixels
 * when its region is asked for. Registering only stores the source; Region() rasterises it and
 * stamps the result with the atlas generation, so a new generation makes the sprite rasterise
 * itself again from that source. AddEncoded differs in that it decodes at once and hands plain
 * pixels to AddPixels.
 */
#include "platform/render/Sprite.h"

#include <cstring>
#include <map>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Gpu.h"

namespace platform {

struct SpriteAccess {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& All() {
        static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> all;
        return all;
    }
    static Sprite& Slot(std::string name) {
        auto& all = All();
        auto it = all.find(name);
        if (it == all.end()) it = all.emplace(name, std::make_unique<Sprite>()).first;
        Sprite& s = *it->second;
        // A name used again overwrites the same object, so pointers handed out earlier stay valid
        // and show the new picture. The reset also drops the old source and the cached region.
        s = Sprite{};
        s.name_ = std::move(name);
        return s;
    }
    static void SetEmoji(Sprite& s, std::string e) { s.emoji_ = std::move(e); }
    static void SetFile(Sprite& s, std::string f) { s.file_ = std::move(f); }
    static void SetPixels(Sprite& s, int w, int h, std::vector<std::uint8_t> px) {
        s.width_ = w;
        s.height_ = h;
        s.rgba_ = std::move(px);
    }
};

const AtlasRegion& Sprite::Region() const {
    if (generation_ == Atlas::Generation()) return region_;
    // Stamped before the work is done, so a source that fails leaves an empty region, and an
    // unreadable file is not read and logged again on each draw, only after the generation
    // changes.
    generation_ = Atlas::Generation();
    region_ = {};
    if (!emoji_.empty()) {
        region_ = Fonts::Emoji(emoji_);
    } else if (!rgba_.empty()) {
        region_ = Atlas::Add(width_, height_, rgba_.data());
    } else if (!file_.empty()) {
        SDL_Surface* loaded = IMG_Load(file_.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            std::vector<std::uint8_t> px(std::size_t(rgba->w) * rgba->h * 4);
            // SDL may pad its rows, so they are copied one by one: a picture 3 pixels wide takes
            // 12 bytes a row here, whatever the surface's pitch is.
            for (int y = 0; y < rgba->h; ++y) {
                std::memcpy(px.data() + std::size_t(y) * rgba->w * 4,
                            static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
            }
            region_ = Atlas::Add(rgba->w, rgba->h, px.data());
        } else {
            Log::Warning("sprite " + name_ + ": cannot read " + file_);
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (loaded) SDL_FreeSurface(loaded);
    }
    return region_;
}

float Sprite::Aspect() const {
    const AtlasRegion& r = Region();
    // A region of 64 by 32 gives 2; an empty one would divide by zero, hence the fallback.
    return r.size.y > 0 ? float(r.size.x) / float(r.size.y) : 1.0f;
}

namespace Sprites {

const Sprite& AddEmoji(std::string name, std::string utf8) {
    Sprite& s = SpriteAccess::Slot(std::move(name));
    SpriteAccess::SetEmoji(s, std::move(utf8));
    return s;
}

const Sprite& AddFile(std::string name, std::string path) {
    Sprite& s = SpriteAccess::Slot(std::move(name));
    SpriteAccess::SetFile(s, std::move(path));
    return s;
}

const Sprite& AddPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    // Checked before the slot is taken, so a refused call leaves a sprite already under that name
    // as it was. A picture of 2 by 3 needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4) {
        throw std::invalid_argument("sprite " + name + ": pixel count does not match its size");
    }
    Sprite& s = SpriteAccess::Slot(std::move(name));
    SpriteAccess::SetPixels(s, width, height, std::move(rgba));
    return s;
}

const Sprite* AddEncoded(std::string name, std::string_view bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also when loading fails. The stream reads the
    // caller's bytes in place, so they need to live only until this call returns.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        if (rgba) SDL_FreeSurface(rgba);
        Log::Warning("sprite " + name + ": the bytes are not a picture");
        return nullptr;
    }
    std::vector<std::uint8_t> px(std::size_t(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(px.data() + std::size_t(y) * rgba->w * 4,
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
    }
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return &AddPixels(std::move(name), w, h, std::move(px));
}

const Sprite* Find(std::string_view name) {
    auto& all = SpriteAccess::All();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second.get();
}

}  // namespace Sprites
}  // namespace platform
