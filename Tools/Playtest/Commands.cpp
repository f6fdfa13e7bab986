/*
 * Runs one text command at a time against the hosted game and answers each with one record.
 * Execute takes the first word as the command's name, Find maps it to a handler, and the handler
 * reads its remaining words through Arguments and writes its fields into the answer. A handler
 * reports failure by throwing, which Execute turns into the record's error text. Between commands
 * the host, the monkey and the gathered log stay alive, so each command acts on the state that the
 * previous one left.
 */
#include "Tools/Playtest/Commands.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/RunningRoutine.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tweening/Timeline.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"
#include "Tools/Playtest/CampaignPlayer.h"
#include "Tools/Playtest/ResidentMemory.h"

namespace Playtest {

using namespace Engine;

namespace {

// The carriage return counts as a blank, so a line that ends in one is read like any other.
constexpr std::string_view Blanks = " \t\r";
constexpr double LongestWait = 1e6;
constexpr double LongestClockMove = 1e11;
constexpr int MostCampaignStages = 1000;
// This covers a whole campaign command, not each of its stages.
constexpr int MostCampaignAttempts = 200;
constexpr int MostMonkeyActions = 10'000'000;

/// Each kind's share of all damage, as an object keyed by the kind.
template <class Number>
void WriteShares(Inspector& answer, const std::vector<std::pair<std::string, Number>>& damage) {
    // Shares of the sum: amounts of 30 and 10 are written as 0.75 and 0.25. With no damage at all
    // each share is 0, which avoids dividing by zero.
    double total = 0;
    for (const auto& [kind, amount] : damage) total += amount;
    answer.WriteRecord("damage", [&] {
        for (const auto& [kind, amount] : damage)
            answer.Write(kind, static_cast<float>(total > 0 ? amount / total : 0));
    });
}

/// A run that never asks for its log keeps only about this many lines.
constexpr std::size_t MostLogLines = 100'000;

}  // namespace

Commands::Commands(const Options& options) : seed(options.seed) {
    // The listener is added before the host is made, so that lines logged while the game starts
    // are kept as well.
    Log::Written.Add(this, &Commands::OnLogWritten);
    host.emplace(options);
}

// An empty line is refused like a bad command, since Word finds nothing to read. Fields that a
// handler wrote before it threw stay in the answer beside the error.
std::string Commands::Execute(std::string_view line) {
    Inspector answer;
    answer.Record([&] {
        try {
            Arguments arguments(line);
            (this->*Find(arguments.Word()))(arguments, answer);
            answer.Write("ok", true);
        } catch (const std::exception& error) {
            answer.Write("ok", false);
            answer.Write("error", std::string(error.what()));
        }
        // The errors are taken out after success and failure alike, so each is reported once, with
        // the command during which it was logged. Those from the start of the game come with the
        // first answer.
        answer.Write("errors", std::exchange(errors, {}));
    });
    return answer.TakeText();
}

// Names must match exactly, including case.
Commands::Handler Commands::Find(std::string_view name) {
    constexpr std::pair<std::string_view, Handler> Handlers[] = {
        {"wait", &Commands::Wait},         {"get", &Commands::Get},     {"tap", &Commands::Tap},
        {"press", &Commands::Press},       {"move", &Commands::Move},   {"release", &Commands::Release},
        {"key", &Commands::Key},           {"clock", &Commands::Clock}, {"log", &Commands::ReadLog},
        {"shot", &Commands::Shot},         {"stats", &Commands::Stats}, {"screens", &Commands::Screens},
        {"progress", &Commands::Progress}, {"play", &Commands::Play},   {"campaign", &Commands::Campaign},
        {"monkey", &Commands::RunMonkey},
    };
    for (const auto& [command, handler] : Handlers) {
        if (command == name) return handler;
    }
    throw Refusal(Format("there is no command \"{0}\"", name));
}

void Commands::Wait(Arguments& arguments, Inspector&) {
    const double seconds = arguments.Number(0, LongestWait);
    arguments.End();
    host->Wait(seconds);
}

void Commands::Screens(Arguments& arguments, Inspector& answer) {
    arguments.End();
    const auto screens = Scene::World().FindAllInChildren<Kelvarn::ScreenUI>();
    answer.WriteRecords("screens", screens.size(), [&](std::size_t i) {
        const Kelvarn::ScreenUI& screen = *screens[i];
        answer.Write("class", std::string(screen.GetComponentType().name));
        answer.Write<std::string>("state", screen.IsHiding()  ? "hiding"
                                           : screen.IsShown() ? "shown"
                                                              : "showing");
    });
}

void Commands::Progress(Arguments& arguments, Inspector& answer) {
    arguments.End();
    answer.Write("progress", Preferences::GetString(Kelvarn::SavesManager::PrefsKey));
}

void Commands::Get(Arguments& arguments, Inspector& answer) {
    const std::vector<Ref<Component>> components = FindComponents(arguments.Word());
    arguments.End();
    answer.WriteRecords("components", components.size(),
                        [&](std::size_t i) { components[i]->Describe(answer); });
}

void Commands::Tap(Arguments& arguments, Inspector&) {
    // Two forms share this command: "tap 100 200" taps a point, while a first word that is not a
    // number names a widget.
    if (arguments.IsNumberNext()) {
        const Vec2 point = arguments.Point();
        arguments.End();
        return host->Tap(point);
    }

    // Class.field, or Class.field[2] for an element of a list.
    const std::string_view path = arguments.Word();
    // The optional second word picks among several active components of the class, counted from 0.
    const std::size_t index = arguments.AreLeft() ? arguments.Count(1'000'000) : 0;
    arguments.End();
    // In "ShopUI.buttons[2]" the dot is at 6 and the bracket at 14, which gives the class
    // "ShopUI", the field "buttons" and element 2. Without a closing bracket at the end, bracket
    // is npos and the field runs to the end of the path.
    const std::size_t dot = path.find('.');
    const std::size_t bracket = path.ends_with(']') ? path.find('[') : path.npos;
    // This one test catches both a path without a dot, where dot is npos, and a dot that comes
    // only after the bracket.
    if (dot >= bracket) throw Refusal("expected Class.field, or two numbers");
    const std::size_t element =
        bracket == path.npos
            ? 0
            : Arguments(path.substr(bracket + 1, path.size() - bracket - 2)).Count(1'000'000);

    const std::vector<Ref<Component>> components = FindComponents(path.substr(0, dot));
    if (index >= components.size())
        throw Refusal(Format("there are {0} active {1}", components.size(), path.substr(0, dot)));
    const std::vector<Ref<SceneObject>> targets =
        ObjectsInField(*components[index], path.substr(dot + 1, bracket - dot - 1));
    if (element >= targets.size()) throw Refusal(Format("{0} refers to nothing in the scene", path));
    host->Tap(*targets[element]);
}

void Commands::Press(Arguments& arguments, Inspector&) {
    const Vec2 point = arguments.Point();
    arguments.End();
    host->Press(point);
}

void Commands::Move(Arguments& arguments, Inspector&) {
    const Vec2 point = arguments.Point();
    arguments.End();
    host->Move(point);
}

void Commands::Release(Arguments& arguments, Inspector&) {
    arguments.End();
    host->Release();
}

void Commands::Key(Arguments& arguments, Inspector&) {
    // Rest never returns an empty text, so there is a first letter to change; "escape" becomes
    // "Escape". The cast matters because toupper is undefined for negative char values.
    std::string name(arguments.Rest());
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    host->HitKey(name);
}

void Commands::Clock(Arguments& arguments, Inspector&) {
    const double seconds = arguments.Number(-LongestClockMove, LongestClockMove);
    arguments.End();
    host->MoveClock(seconds);
}

void Commands::ReadLog(Arguments& arguments, Inspector& answer) {
    arguments.End();
    // Reading empties the log, so the next call returns only what was written since.
    answer.Write("lines", std::exchange(lines, {}));
}

void Commands::Shot(Arguments& arguments, Inspector&) {
    // The whole rest of the line is the path, so it may contain blanks and needs no quotes.
    const std::filesystem::path file = arguments.Rest();
    if (const std::string problem = host->TakePicture().SavePng(file); !problem.empty())
        throw Refusal(problem);
}

void Commands::Stats(Arguments& arguments, Inspector& answer) {
    arguments.End();
    // A frame is drawn for this command, and the draw calls and triangles reported are those of
    // that frame.
    const DrawStatistics drawn = host->Draw();
    answer.Write("timeScale", Time::Scale());
    answer.Write<std::int64_t>("objects", SceneObject::Count());
    answer.Write<std::int64_t>("tweens", Timeline::Count());
    answer.Write<std::int64_t>("routines", RunningRoutine::Count());
    answer.Write<std::int64_t>("listeners", EventBase::CountAllListeners());
    answer.Write<std::int64_t>("enemies", FindComponents("Enemy").size());
    answer.Write("drawCalls", drawn.drawCalls);
    answer.Write("triangles", drawn.triangles);
    answer.Write("residentMegabytes", static_cast<float>(ResidentMegabytes()));
}

void Commands::Play(Arguments& arguments, Inspector& answer) {
    arguments.End();
    // The player is made anew with its default seed, not the one from the options, so its
    // generator starts from the same point at each call.
    const BuiltInPlayer::Outcome outcome = BuiltInPlayer(*host).PlayStage();
    answer.Write("won", outcome.won);
    answer.Write("seconds", static_cast<float>(outcome.seconds));
    answer.Write<std::int64_t>("offers", outcome.offers);
    // The field is left out when no offer came, as a zero would read as an offer at the very
    // start.
    if (outcome.firstOffer) answer.Write("firstOffer", static_cast<float>(*outcome.firstOffer));
    WriteShares(answer, outcome.damage);
}

// Takes the last stage and, if wanted, the word "thrifty", as in "campaign 10 thrifty". The player
// is new for each command, so its totals cover this campaign alone. If it refuses midway, the
// answer holds the error and none of the tallies.
void Commands::Campaign(Arguments& arguments, Inspector& answer) {
    const int lastStage = arguments.Count(MostCampaignStages);
    bool thrifty = false;
    if (arguments.AreLeft()) {
        if (arguments.Word() != "thrifty") throw Refusal("expected \"thrifty\" or nothing after the stage");
        thrifty = true;
    }
    arguments.End();
    const CampaignPlayer::Outcome outcome =
        CampaignPlayer(*host, seed, thrifty).Play(lastStage, MostCampaignAttempts);
    answer.Write("cleared", outcome.cleared);
    answer.Write<std::int64_t>("attempts", outcome.attempts);
    answer.WriteRecords("stages", outcome.stages.size(), [&](std::size_t i) {
        const CampaignPlayer::Stage& stage = outcome.stages[i];
        answer.Write<std::int64_t>("stage", stage.stage);
        answer.Write<std::int64_t>("attempts", stage.attempts);
        answer.Write("won", stage.won);
        // Attempts cannot be zero here, because a stage gets its record only when it is played.
        // Three attempts of 540 seconds in all are written as 180.
        answer.Write("seconds", static_cast<float>(stage.seconds / stage.attempts));
        // Both counts are converted before the division, so that 7 offers in 2 attempts give 3.5
        // rather than 3.
        answer.Write("offers", static_cast<float>(stage.offers) / static_cast<float>(stage.attempts));
        if (stage.firstOffer) answer.Write("firstOffer", static_cast<float>(*stage.firstOffer));
    });
    answer.WriteRecords("tutorials", outcome.tutorials.size(), [&](std::size_t i) {
        answer.Write<std::int64_t>("type", outcome.tutorials[i].type);
        answer.Write<std::int64_t>("plays", outcome.tutorials[i].plays);
    });
    WriteShares(answer, outcome.damage);
}

void Commands::RunMonkey(Arguments& arguments, Inspector& answer) {
    const int count = arguments.Count(MostMonkeyActions);
    arguments.End();
    // The monkey is made at the first use and kept, so a later command carries on with the same
    // one instead of starting over from the seed.
    if (!monkey) monkey.emplace(*host, seed, errors);
    const Monkey::Outcome outcome = monkey->Run(count);
    // This is written before the fault is thrown, so that a failed run still tells how much it
    // saw.
    answer.Write("screensSeen", outcome.screensSeen);
    if (outcome.fault) throw Refusal(*outcome.fault);
}

void Commands::OnLogWritten(const LogLine& line) {
    // At 100,000 lines the older half is dropped in one go. Erasing a single line each time would
    // shift the whole list with every new one.
    if (lines.size() == MostLogLines) lines.erase(lines.begin(), lines.begin() + MostLogLines / 2);
    lines.push_back(line.text);
    if (line.level == LogLevel::Error) errors.push_back(line.text);
}

// Also strips the leading blanks, which Word and Rest rely on. When only blanks are left, the
// search gives npos, and the minimum turns that into removing everything.
bool Commands::Arguments::AreLeft() {
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    return !rest.empty();
}

// Reads from a copy, so the word is still there for the handler. With nothing left it refuses, as
// Word does.
bool Commands::Arguments::IsNumberNext() const {
    return ParseNumber<double>(Arguments(*this).Word()).has_value();
}

// The result is a view into the command line, not a copy, so the line has to outlive it.
std::string_view Commands::Arguments::Word() {
    if (!AreLeft()) throw Refusal("the command is incomplete");
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    rest.remove_prefix(word.size());
    return word;
}

std::string_view Commands::Arguments::Rest() {
    if (!AreLeft()) throw Refusal("the command is incomplete");
    // The remainder is emptied, so nothing is left to read afterwards. AreLeft has made sure of a
    // character that is not blank, so the search for the last one succeeds.
    const std::string_view all = std::exchange(rest, {});
    return all.substr(0, all.find_last_not_of(Blanks) + 1);
}

double Commands::Arguments::Number(double least, double most) {
    const std::string_view word = Word();
    const std::optional<double> number = ParseNumber<double>(word);
    // Both bounds are themselves allowed.
    if (!number || *number < least || *number > most) {
        throw Refusal(Format("expected a number from {0} to {1}, found \"{2}\"", least, most, word));
    }
    return *number;
}

int Commands::Arguments::Count(int most) {
    // A fraction is cut off rather than refused: "2.9" counts as 2.
    return static_cast<int>(Number(0, most));
}

Vec2 Commands::Arguments::Point() {
    constexpr double Farthest = 100'000;
    // The braces matter: an initializer list is evaluated from left to right, so the first word
    // becomes x. As arguments of an ordinary call the two reads could happen in either order.
    return Vec2{Number(-Farthest, Farthest), Number(-Farthest, Farthest)};
}

// Handlers call this before they act on the game, so that a command with surplus words is refused
// without having done anything.
void Commands::Arguments::End() {
    if (AreLeft()) throw Refusal(Format("\"{0}\" is too much for this command", rest));
}

}  // namespace Playtest
