#pragma once
// Compiling and linking GLSL ES programs. Not for game code.

namespace platform::gpu {

/// Compiles and links a program; throws std::runtime_error with the driver's log, naming `what`.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace platform::gpu
