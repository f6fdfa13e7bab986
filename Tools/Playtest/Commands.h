#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tools/Playtest/Inspector.h"
#include "Tools/Playtest/Monkey.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Playtest {

/// The tool's language, which docs/playtest.md describes: one command a line in, one line of JSON out.
class Commands final : public Engine::Tracked {
public:
    /// Sets the machine up; the game is yet to be started. Throws StorageUnavailable.
    explicit Commands(const Options& options);

    std::string Execute(std::string_view line);

private:
    /// The words after a command's name, which it takes from the front. Whatever does not fit is refused.
    class Arguments {
    public:
        explicit Arguments(std::string_view text) : rest(text) {}

        bool AreLeft();
        bool IsNumberNext() const;
        std::string_view Word();
        std::string_view Rest();
        double Number(double least, double most);
        int Count(int most);
        Engine::Vec2 Point();

        /// Called before a command acts, so that a mistyped one does nothing.
        void End();

    private:
        std::string_view rest;
    };

    using Handler = void (Commands::*)(Arguments&, Inspector& answer);
    static Handler Find(std::string_view name);

    void Wait(Arguments& arguments, Inspector& answer);
    void Screens(Arguments& arguments, Inspector& answer);
    void Progress(Arguments& arguments, Inspector& answer);
    void Get(Arguments& arguments, Inspector& answer);
    void Tap(Arguments& arguments, Inspector& answer);
    void Press(Arguments& arguments, Inspector& answer);
    void Move(Arguments& arguments, Inspector& answer);
    void Release(Arguments& arguments, Inspector& answer);
    void Key(Arguments& arguments, Inspector& answer);
    void Clock(Arguments& arguments, Inspector& answer);
    void ReadLog(Arguments& arguments, Inspector& answer);
    void Shot(Arguments& arguments, Inspector& answer);
    void Stats(Arguments& arguments, Inspector& answer);
    void Play(Arguments& arguments, Inspector& answer);
    void Campaign(Arguments& arguments, Inspector& answer);
    void RunMonkey(Arguments& arguments, Inspector& answer);

    void OnLogWritten(const Engine::LogLine& line);

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::optional<ScriptedHost> host;  // Made once the log is being heard, and gone before what it fills.
    std::uint64_t seed;
    std::optional<Monkey> monkey;  // Made at its first run; later runs go on with it.
};

}  // namespace Playtest
