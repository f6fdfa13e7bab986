/*
 * Reads commands from standard input until it ends and prints an answer to each, after setting up
 * the machine and then starting the game.
 */
#include <cstdlib>
#include <iostream>

#include "Engine/Storage/FolderLock.h"
#include "GameAssets/Scripts/Startup/EnterPoint.h"
#include "Tools/Playtest/Commands.h"

int main(int argumentCount, char** arguments) try {
    using namespace Playtest;

    Commands commands(Options::Parse({arguments + 1, arguments + argumentCount}));
    Kelvarn::StartGame();

    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. The flush in endl lets a program at the other end of a pipe
        // read each answer before sending more.
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << commands.Execute(line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const Engine::StorageUnavailable& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << "\nUsage: " << Playtest::Options::Usage << '\n';
    return EXIT_FAILURE;
}
