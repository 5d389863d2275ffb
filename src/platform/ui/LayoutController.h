#pragma once
// The base of components that place or size rectangles (rows, columns, grids, fitters, the safe area). Once a frame,
// before drawing, the canvas asks each one, parents first, for a signature of what its result depends on, and has it
// lay out again only when that changed. A layout may also be marked dirty by hand.

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {

class LayoutController : public Component {
public:
    /// A hash of everything the layout reads: sizes, versions, counts, settings.
    virtual std::uint64_t Signature() = 0;
    /// Places or sizes the rectangles.
    virtual void Apply() = 0;
    /// Forces the next pass to lay out again.
    void MarkDirty() { last_ = 0; }

    /// Engine use: lays out when the signature changed; returns whether it did.
    bool Refresh();

protected:
    static std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E3779B9ull; }
    static std::uint64_t Mix(std::uint64_t h, float v);

private:
    std::uint64_t last_ = 0;
};

}  // namespace platform
