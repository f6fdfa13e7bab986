/*
 * Opens an SDL window with an OpenGL ES context, turns SDL's events into the engine's input events
 * and shows the picture. OnDesktop and Offscreen set their hints before SDL_Init, which picks the
 * video driver, and then share Open. PumpEvents tells Display the size in pixels, and ToScreen
 * relies on that size to place the pointer.
 */
#include "Engine/Host/Window.h"

#include <SDL.h>

#include "Engine/Host/FrameLoop.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Display.h"

namespace Engine {

namespace {

constexpr float ShareOfDesktopHeight = 0.9f;
constexpr glm::ivec2 SmallestWindow{270, 480};

// Adds SDL's last error to the text, so call it right after the SDL call that failed, before
// another can replace that error.
[[noreturn]] void Fail(std::string_view problem) {
    throw GraphicsUnavailable(Format("{0} ({1})", problem, SDL_GetError()));
}

/// SDL falls back on drivers that show nothing, which is no use to a player who did not ask for one.
bool HasFallenBack() {
    // Call this only once SDL_Init has succeeded: before that the driver's name is null, and no
    // string_view can be made from it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

std::unique_ptr<Window> Window::OnDesktop(const char* title) {
    // Made before anything can fail, so that an exception on the way runs the destructor, which
    // releases what is open so far and quits SDL.
    std::unique_ptr<Window> opened(new Window);
    // Each finger and the mouse are told apart here, so neither must be reported as the other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || HasFallenBack()) {
        throw GraphicsUnavailable(
            "There is no display to open a window on. Start the game from a graphical desktop.");
    }

    // This height remains if SDL cannot tell the usable bounds. With 1000 usable rows the window
    // becomes 900 high, and its width follows from the shape of ReferenceSize.
    SDL_Rect desktop{0, 0, 0, Display::WindowSize().y};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = static_cast<float>(desktop.h) * ShareOfDesktopHeight;
    opened->Open(title, glm::round(Display::ReferenceSize * (height / Display::ReferenceSize.y)));
    SDL_SetWindowMinimumSize(opened->window, SmallestWindow.x, SmallestWindow.y);
    // Needs the context that Open has made current.
    SDL_GL_SetSwapInterval(1);
    opened->MeasureDisplay();
    return opened;
}

std::unique_ptr<Window> Window::Offscreen() {
    std::unique_ptr<Window> opened(new Window);
    // Only the override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Drawing without a display is not possible here.");
    opened->Open("", Display::WindowSize());
    return opened;
}

Window::~Window() {
    // The renderer goes first, while its context still exists. The checks below matter when Open
    // has failed halfway.
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Open(const char* title, glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) Fail("The game needs OpenGL ES 3.0, which this graphics driver does not offer.");
    renderer.emplace();
}

bool Window::PumpEvents() {
    // Comes before the events, since ToScreen scales by the size that Display holds.
    MeasureDisplay();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Translate(event);
    }
    return true;
}

DrawStatistics Window::Draw() {
    FrameLoop::BuildPicture(drawList);
    return renderer->Draw(drawList);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ShowMessage(const std::string& title, const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window);
}

void Window::MeasureDisplay() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Display::SetWindow(pixels);
}

void Window::Translate(const SDL_Event& event) const {
    using Kind = PointerEvent::Kind;
    // On a dense display the mouse moves in points, which are not pixels.
    const auto mouse = [&](Kind kind, int x, int y) {
        // The half aims at the middle of the point: x = 199 in a window 400 points wide gives the
        // share 199.5 / 400. A share holds at any pixel density.
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        Input::Queue(PointerEvent{kind, ToScreen((Vec2(x, y) + 0.5f) / Vec2(points))});
    };
    const auto finger = [&](Kind kind) {
        // SDL already gives fingers as shares of the window, so no size is needed here.
        Input::Queue(
            PointerEvent{kind, ToScreen({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Input::Queue(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(Kind::Press);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Release);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system repeats a key that is held down; dropping the repeats leaves one press
            // for each time it goes down.
            if (event.key.repeat) return;
            return Input::Queue(KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Queue(FocusEvent{true});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Queue(FocusEvent{false});
    }
}

Vec2 Window::ToScreen(Vec2 shares) {
    // SDL counts y downwards and the screen counts it upwards. In a window of 400 by 800 pixels
    // the shares (0.25, 0.25) become (100, 600), less the lower corner of the display's area.
    return Vec2(shares.x, 1 - shares.y) * Vec2(Display::WindowSize()) - Display::AreaInWindow().min;
}

}  // namespace Engine
