#pragma once

#include <string>
#include <vector>

#include "GameAssets/Scripts/Tutorials/ETutorialType.h"
#include "Tools/Playtest/BuiltInPlayer.h"

namespace Playtest {

/// Plays stage after stage as a patient player would, through pointer events alone: in the lobby it follows
/// a tutorial whenever one points at a button, closes what pops up, collects what is free, spends its coins
/// (unless it is thrifty), starts the next normal stage, and waits out the energy by moving the clock. The
/// stages themselves are played by the built-in player. It never watches a video and never spends gems.
class CampaignPlayer {
public:
    struct Stage {
        int stage = 0;
        int attempts = 0;
        bool won = false;
        double seconds = 0;                // The sum over its attempts, of game time.
        int offers = 0;                    // The sum over its attempts.
        std::optional<double> firstOffer;  // In its first attempt that had an offer.
    };

    struct Tutorial {
        int type = 0;   // As the save counts tutorials.
        int plays = 0;  // Stages played when it appeared.
    };

    struct Outcome {
        bool cleared = false;
        int attempts = 0;
        std::vector<Stage> stages;  // In the order first played.
        std::vector<Tutorial> tutorials;
        std::vector<std::pair<std::string, double>> damage;  // Summed over all attempts, by source kind.
    };

    /// A thrifty player collects but never upgrades or buys upgrades.
    CampaignPlayer(ScriptedHost& host, std::uint64_t seed, bool thrifty);

    /// Plays on until the normal stage is cleared, or until the attempts run out.
    Outcome Play(int lastStage, int mostAttempts);

private:
    static bool IsStageRunning();
    void PlayAttempt();
    void LeaveResults();
    void VisitLobby();

    /// Runs frames until no screen is on its way in or out, and follows any tutorial that has come up.
    void Settle(double least = 0.3);
    void FollowTutorial();
    void NoteTutorial();

    /// Taps the widget if it is shown, interactable and reachable, then settles. True when it tapped.
    bool TapIfLive(const Engine::Ref<Engine::SceneObject>& target);
    bool TapField(std::string_view className, std::string_view field, std::size_t index = 0);
    void OpenPage(int page);
    void CloseTopPopups();

    void Collect();
    void CollectStageChests();
    void CollectInStore();
    void Spend();

    /// A new player finds a lobby feature through its tutorial: it uses one by itself once that tutorial has
    /// been shown, or once the visit at which it would have come has passed.
    static bool Knows(Kelvarn::ETutorialType tutorial);
    bool EquipBetterItems();

    /// One line of upgrades: a turret kind, a worn slot, or the talent track, by its page and cell.
    struct Line {
        int page = 0;
        std::size_t index = 0;
    };
    static std::vector<Line> LinesOn(int page);

    /// Opens the line's popup and, when its next upgrade can be bought, reads its price in coins, and buys it
    /// if asked. None when it cannot be bought.
    std::optional<int> Upgrade(const Line& line, bool buy);
    void FuseAll();
    void StartNextStage();
    void WaitForEnergy();

    ScriptedHost& host;
    std::uint64_t seed;
    bool thrifty;
    Outcome outcome;
    std::vector<int> reportedTutorials;
    bool isInTutorial = false;
};

}  // namespace Playtest
