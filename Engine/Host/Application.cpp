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

/// The first refusal is told over the window too, for a player who sees no terminal; later ones are only
/// logged.
void TellOfUnstoredProgress(const Window& window, const char* name, std::string_view reason) {
    Preferences::StoringRefused.Remove(window);
    window.ShowMessage(Format("{0} cannot save", name),
                       // A sentence a line, since some desktops do not wrap the text of a box.
                       Format("{0} cannot store your progress in {1}: {2}.\n\n"
                              "The game plays on and keeps your progress in memory.\n"
                              "It stores it as soon as it can.\n"
                              "Until then, closing the game loses the progress since.",
                              name, Preferences::DataFolder().string(), reason));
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
        Preferences::StoringRefused.Add(*window, [&window = *window, name](std::string_view reason) {
            TellOfUnstoredProgress(window, name, reason);
        });

        start();
        RunFrames(*window);
        // The game does not play on from here, so a refusal now is only logged.
        Preferences::StoringRefused.Remove(*window);
        Preferences::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string said = Format("{0} cannot run. {1}", name, error.what());
        std::fprintf(stderr, "%s\n", said.c_str());
        // The same words for a player who started the game from a menu and sees no terminal.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Format("{0} cannot run", name).c_str(), said.c_str(),
                                 nullptr);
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
