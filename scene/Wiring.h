#pragma once
// The check that "MainScene" is wired whole: once its screens are built, every reference the
// controllers need is looked at, and each one that is not set is named with the builder that sets
// it. The controllers trust their references, so a forgotten wire is found here, at start-up, rather
// than as a button that does nothing.
#include <string>
#include <string_view>
#include <vector>

#include "scene/Screens.h"

namespace main_scene {

// The references that are not set, one line each: "UIController.m_eventSystem, set in
// BuildEventSystem (scene/MainScene.cpp)". Empty when the scene is wired whole.
std::vector<std::string> MissingWires(const Controllers& c);

// A missing reference is a programming error, reported with every one that is missing.
void CheckWiring(const Controllers& c);

}  // namespace main_scene
