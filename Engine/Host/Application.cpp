#include "Engine/Host/Application.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <SDL.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/Preferences.h"

namespace Engine::Application {

namespace {

using Clock = std::chrono::steady_clock;

int targetFrameRate = 60;
bool isQuitting = false;

/// Takes over a path from SDL.
std::filesystem::path FolderFrom(char* path) {
    const std::unique_ptr<char, void (*)(void*)> owned(path, &SDL_free);
    if (!owned)
        throw std::runtime_error(Format("A folder that the game needs is missing: {0}", SDL_GetError()));
    return owned.get();
}

void RunFrames(Window& window) {
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!isQuitting && window.PumpEvents()) {
        const Clock::time_point start = Clock::now();
        WallClock::SetFromSystem();
        FrameLoop::Run(std::chrono::duration<double>(start - std::exchange(lastStart, start)).count(), [&] {
            if (window.IsMinimized()) return;
            window.Draw();
            window.Present();
        });
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / targetFrameRate, start);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int Run(const char* name, FunctionRef<void()> start) {
    Log::Written.Add(Forever, &Log::Print);
    try {
        Preferences::Open(FolderFrom(SDL_GetPrefPath("", name)));
        const std::unique_ptr<Window> window = Window::OnDesktop(name);
        const std::unique_ptr<AudioDevice> audio = AudioDevice::Open(AudioDevice::Output::Speakers);
        MountResources();
        Random.Seed(std::random_device()());
        WallClock::SetFromSystem();
        Input::FocusChanged.Add(Forever, [](bool hasFocus) {
            if (!hasFocus) Preferences::Sync();
        });

        start();
        RunFrames(*window);
        Preferences::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s cannot run. %s\n", name, error.what());
        return EXIT_FAILURE;
    }
}

void Quit() {
    isQuitting = true;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
}

void MountResources() {
    const std::filesystem::path folder = FolderFrom(SDL_GetBasePath());
    // In this order, so that a recording in Resources replaces the sound rendered from a recipe.
    Resources::Mount(folder / "Generated");
    Resources::Mount(folder / "Resources");
}

}  // namespace Engine::Application
