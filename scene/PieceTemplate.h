#pragma once
// The stage-piece template: an image with a button, an animator, a layout rectangle, a 2D body and
// collider, a drag behaviour and the end-of-animation hook. Level staging copies it five times.
#include "engine/core/Scene.h"

const engine::Prefab& PieceTemplate();
