#pragma once
// The mixer groups sounds play through; each has a level parameter of its own name.

namespace platform {

enum class AudioGroup { Music, SFX };

}  // namespace platform
