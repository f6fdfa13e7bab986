/*
 * Runs the game in two ways. GameTest starts it inside the test process, on temporary folders, and
 * steps it through a scripted host. RunPlaytest and PlaySession start the playtest tool as a
 * separate process, with commands and answers passed through files.
 */
#include "Tests/Support/GameTest.h"

#include <cstdlib>
#include <sstream>

#include "Engine/Resources/JsonReader.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "GameAssets/Scripts/Startup/EnterPoint.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"

namespace Tests {

GameTest::GameTest() : host({.dataFolder = data.Path(), .resourceFolder = resources.Path()}) {
    Log::Written.Add(logListener, [this](const LogLine& line) { log.push_back(line.text); });
}

void GameTest::Launch(std::string_view progress) {
    // The save has to be stored before the game starts and reads it. Empty text leaves the
    // preferences untouched.
    if (!progress.empty()) Preferences::SetString(SavesManager::PrefsKey, std::string(progress));
    StartGame();
}

void GameTest::Start(std::string_view progress) {
    Launch(progress);
    RunUntil([] { return Scene::Loaded().size() == 2 && !Scene::FindAnywhere<LoadingScreenUI>(); });
    host.RunFrames();
}

void GameTest::RunUntil(FunctionRef<bool()> condition) {
    // 600 frames of 1/60 s make the ten seconds. The condition is tested before each frame, so one
    // that already holds costs none.
    for (int frame = 0; frame < 600 && !condition(); ++frame) host.RunFrames();
    ASSERT_TRUE(condition());
}

std::string GameTest::Stored() {
    return Preferences::GetString(SavesManager::PrefsKey);
}

std::vector<std::string> GameTest::TakeLog(std::string_view containing) {
    // Lines that do not match are discarded too, so a later call cannot ask for them. Empty text
    // matches every line.
    std::erase_if(log, [&](const std::string& line) { return line.find(containing) == line.npos; });
    return std::exchange(log, {});
}

std::string RunPlaytest(const std::filesystem::path& dataFolder, std::string_view commands,
                        std::string_view options) {
    const TemporaryFolder pipes;
    pipes.Write("in", commands);
    // The tool is expected beside the running test program.
    const std::filesystem::path tool =
        std::filesystem::canonical("/proc/self/exe").replace_filename("kelvarn-playtest");
    const std::string command = Format("'{0}' --data '{1}' {2} <'{3}/in' >'{3}/out'", tool.string(),
                                       dataFolder.string(), options, pipes.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return pipes.Read("out");
}

bool IsFullRun() {
    const char* const full = std::getenv("KELVARN_FULL_RUN");
    return full && std::string_view(full) == "1";
}

std::string PlaySession(const std::filesystem::path& dataFolder, std::string commands,
                        std::string_view options) {
    // Makes the last answer carry the save. The commands must end with a newline, or this word
    // would join the last of them.
    commands += "progress\n";
    std::istringstream lines(RunPlaytest(dataFolder, commands, options));
    std::istringstream sent(commands);
    PlaytestAnswer answer;
    for (std::string command; std::getline(sent, command);) {
        std::string line;
        EXPECT_TRUE(std::getline(lines, line)) << command << ": no answer";
        // Clears the previous answer, so that a field absent from this line does not keep its old
        // value.
        answer = {};
        EXPECT_EQ(FromJson(line, answer), std::nullopt) << line;
        EXPECT_TRUE(answer.ok) << command << ": " << answer.error;
        EXPECT_THAT(answer.errors, testing::IsEmpty()) << command;
    }
    return answer.progress;
}

}  // namespace Tests
