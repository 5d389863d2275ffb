#pragma once
// Everything a camera draws, in one include: meshes, sprites, lines and particles.

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/SpriteRenderer.h"
