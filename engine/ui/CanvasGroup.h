#pragma once
// Fades an object and everything below it as one: its alpha multiplies into the colour of every image,
// text and sprite of the subtree as they are drawn. The calm clips of a player who asked for less
// motion fade whole screens with it (AnimationClip::Calmed).
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
};

}  // namespace engine
