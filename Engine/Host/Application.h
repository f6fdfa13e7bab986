#pragma once

#include <filesystem>

#include "Engine/Core/FunctionRef.h"

/// The host that players use: a window, the speakers, the system's clocks and the user's data folder.
namespace Engine::Application {

/// Sets all that up, calls `start` to load the first scene, and runs frames until the window is closed.
/// Returns the process's exit code; when the game cannot run, it says why first.
int Run(const char* name, FunctionRef<void()> start);

/// Ends Run after this frame.
void Quit();

/// The most frames a second. The display may allow fewer.
void SetTargetFrameRate(int framesPerSecond);

/// Mounts the folders that the build and the installation put beside the program.
void MountResources();

}  // namespace Engine::Application
