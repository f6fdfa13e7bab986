/*
 * Runs the engine's host with StartGame as its callback and returns its result.
 */
#include "Engine/Host/Application.h"
#include "GameAssets/Scripts/Startup/EnterPoint.h"

int main() {
    return Engine::Application::Run("Kelvarn", [] { Kelvarn::StartGame(); });
}
