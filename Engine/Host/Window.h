#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/Core/Tracked.h"
#include "Engine/Rendering/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// There is no display, or no OpenGL ES 3.0 on it. The text is for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window and the graphics context in it.
class Window : public Tracked {
public:
    /// Portrait, resizable, and as high as sits well on the desktop. Throws GraphicsUnavailable.
    static std::unique_ptr<Window> OnDesktop(const char* title);

    /// Of the Display's present size, and needing no desktop. Throws GraphicsUnavailable.
    static std::unique_ptr<Window> Offscreen();

    ~Window();

    /// Hands what has happened to Input and the Display. Returns false when the player closes the window.
    bool PumpEvents();

    /// Draws the scenes as they are now.
    DrawStatistics Draw();
    Bitmap ReadPicture() const { return renderer->ReadWindow(); }
    void Present();

    bool IsMinimized() const;

    /// A box of the desktop's own over the window, for a player who sees no terminal. It waits until the
    /// player closes it; where the desktop has no such box, it does nothing.
    void ShowMessage(const std::string& title, const std::string& text) const;

private:
    Window() = default;

    void Open(const char* title, glm::ivec2 size);
    void MeasureDisplay();
    void Translate(const SDL_Event& event) const;

    /// From shares of the window, counted from its upper left, to screen coordinates.
    static Vec2 ToScreen(Vec2 shares);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::optional<Renderer> renderer;
    DrawList drawList;
};

}  // namespace Engine
