/*
 * Plays the game's normal stages one after another through taps, and tallies attempts, times,
 * offers, damage and tutorials on the way. Play looks at what is on the screen in each pass and
 * picks the step for it: leave the results, play the stage, visit the lobby, or wait. Lobby steps
 * tap through TapIfLive, which settles afterwards, and settling also follows a tutorial that has
 * come up. A tap can therefore end with other screens open than its caller expects, so a missing
 * widget is mostly taken as nothing to do there. Progress is read from the save, while the totals
 * gather in outcome for as long as the player lives.
 */
#include "Tools/Playtest/CampaignPlayer.h"

#include <map>

#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"
#include "Tools/Playtest/Inspector.h"
#include "Tools/Playtest/ScreenReading.h"

namespace Playtest {

using namespace Engine;

namespace {

// The lobby's tabs, left to right.
constexpr int HeroPage = 0;
constexpr int InventoryPage = 1;
constexpr int BattlePage = 2;
constexpr int TurretsPage = 3;
constexpr int StorePage = 4;

// The waiting loops advance by this many frames and count FrameStep / 60.0, a tenth of a second,
// for each round.
constexpr int FrameStep = 6;
constexpr double LongestSettle = 4;
// A tutorial's next step comes within this long of a tap, or the tutorial waits for the player to act.
constexpr double LongestTutorialStep = 3;
constexpr int MostTutorialTaps = 60;
// The lobby and the stage each take a while to load.
constexpr double LongestLoad = 30;
// Energy is waited out in steps of this many seconds of the wall clock, for at most two days.
constexpr double EnergyStep = 300;
// 172,800 seconds in steps of 300 make 576 steps.
constexpr int MostEnergySteps = 2 * 24 * 3600 / 300;
// So many upgrades, each of which needs a popup, are made in one visit at most.
constexpr int MostPurchasesAVisit = 60;

Ref<Component> ActiveArrow() {
    return Top("TutorialArrow");
}

// With 4 normal stages completed this gives 5. It is read afresh at each call, so it moves on as
// soon as the save counts a win.
int NextNormalStage() {
    return Kelvarn::Global::SavesManager().CompletedLevelsOf(false) + 1;
}

int Plays() {
    return Kelvarn::Global::SavesManager().Plays();
}

}  // namespace

CampaignPlayer::CampaignPlayer(ScriptedHost& host, std::uint64_t seed, bool thrifty)
    : host(host), seed(seed), thrifty(thrifty) {
    // What the save already holds is marked as reported, so that only tutorials that come up
    // during this run reach the outcome.
    for (const Kelvarn::ETutorialType type :
         Kelvarn::Global::SavesManager().TutorialsData().CompletedTutorials())
        reportedTutorials.push_back(static_cast<int>(type));
    // A tutorial that is pointing already is the newest entry, and is yet to be reported.
    if (ActiveArrow() && !reportedTutorials.empty()) reportedTutorials.pop_back();
}

// The attempts are capped over all stages together, and against the running total, so a second
// call goes on from the first one's count. With 4 stages completed and a lastStage of 5, the loop
// goes on until the save counts 5; the next stage is then 6, and the campaign is cleared.
CampaignPlayer::Outcome CampaignPlayer::Play(int lastStage, int mostAttempts) {
    double idle = 0;
    while (NextNormalStage() <= lastStage && outcome.attempts < mostAttempts) {
        if (Top("LevelCompletedScreenUI")) {
            LeaveResults();
        } else if (IsStageRunning()) {
            PlayAttempt();
        } else if (IsScreenShown("LobbyScreenUI")) {
            VisitLobby();
        } else {
            // Loading, or a screen on its way.
            if ((idle += 0.1) > LongestLoad) throw Refusal("neither a stage nor the lobby came");
            host.Wait(0.1);
            continue;
        }
        // Only an unbroken wait counts toward LongestLoad; a pass that found something to do
        // starts it anew.
        idle = 0;
    }
    outcome.cleared = NextNormalStage() > lastStage;
    return outcome;
}

bool CampaignPlayer::IsStageRunning() {
    // A stage that has ended stays loaded while its results leave and the lobby loads.
    const Ref<Kelvarn::LevelController> level = Kelvarn::LevelController::Current();
    return level && !level->IsCompleted();
}

void CampaignPlayer::PlayAttempt() {
    const Kelvarn::GameController& game = *Kelvarn::Global::GameController();
    // Number and mode are read before the stage is played, because the selection may have moved on
    // by the time its results are shown.
    const int number = game.SelectedLevelNumber();
    const bool isNormal = !game.IsEliteMode();
    ++outcome.attempts;
    // Each attempt gets a seed of its own, so that a retry does not repeat the same choices: seed
    // 2 gives 2001, 2002 and so on. Neighbouring campaign seeds share none while there are fewer
    // than 1000 attempts.
    const BuiltInPlayer::Outcome played =
        BuiltInPlayer(host, seed * 1000 + static_cast<std::uint64_t>(outcome.attempts)).PlayStage();

    // Damage is added up before the check for the normal mode, so an elite attempt counts here and
    // in outcome.attempts but gets no stage record.
    for (const auto& [kind, damage] : played.damage) {
        const auto found = std::ranges::find(outcome.damage, kind, &std::pair<std::string, double>::first);
        if (found == outcome.damage.end()) {
            outcome.damage.emplace_back(kind, damage);
        } else {
            found->second += damage;
        }
    }
    if (!isNormal) return;
    auto stage = std::ranges::find(outcome.stages, number, &Stage::stage);
    // Inserting at the end keeps the records in the order first played. The returned iterator must
    // replace the old one, which the vector's growth can invalidate.
    if (stage == outcome.stages.end()) stage = outcome.stages.insert(stage, {.stage = number});
    ++stage->attempts;
    stage->won = stage->won || played.won;
    stage->seconds += played.seconds;
    stage->offers += played.offers;
    if (!stage->firstOffer) stage->firstOffer = played.firstOffer;
}

// A tap on the button that does not succeed is not an error: if the results are still there when
// this returns, Play finds them again and calls this once more.
void CampaignPlayer::LeaveResults() {
    host.Wait(1);
    if (!TapField("LevelCompletedScreenUI", "continueButton")) host.Wait(0.5);
    for (double waited = 0; waited < LongestLoad && !IsScreenShown("LobbyScreenUI"); waited += 0.1) {
        // The next screen can be a stage instead of the lobby, and Play must get to it without
        // waiting out the load.
        if (IsStageRunning()) return;
        host.Wait(0.1);
    }
    Settle();
}

void CampaignPlayer::VisitLobby() {
    Settle(1);
    CloseTopPopups();
    Collect();
    if (!thrifty) Spend();
    CloseTopPopups();
    StartNextStage();
}

// The least wait comes first, since a screen that a tap is about to open may not be moving yet,
// and the check for stillness would pass too early. Screens that never come to rest are given up
// on after LongestSettle, without an error.
void CampaignPlayer::Settle(double least) {
    host.Wait(least);
    for (double waited = 0; waited < LongestSettle && !AreScreensStill(); waited += FrameStep / 60.0)
        host.RunFrames(FrameStep);
    FollowTutorial();
}

void CampaignPlayer::NoteTutorial() {
    const std::vector<Kelvarn::ETutorialType>& completed =
        Kelvarn::Global::SavesManager().TutorialsData().CompletedTutorials();
    // Every unreported entry is marked, but only the last is recorded. If the save has gained
    // types 3 and 7 since the last look, both count as reported and 7 alone goes into the outcome.
    // Later steps of the same tutorial find nothing new and add nothing.
    std::optional<int> newest;
    for (const Kelvarn::ETutorialType type : completed) {
        if (std::ranges::count(reportedTutorials, static_cast<int>(type)) > 0) continue;
        newest = static_cast<int>(type);
        reportedTutorials.push_back(*newest);
    }
    // Those done by the player alone came with no arrow, and only the newest is the one pointing now.
    if (newest) outcome.tutorials.push_back({.type = *newest, .plays = Plays()});
}

// Taps the arrow's parent, which is the button it points at, until no arrow comes any more. It
// calls host.Tap itself because TapIfLive refuses while an arrow is up.
void CampaignPlayer::FollowTutorial() {
    if (isInTutorial) return;
    isInTutorial = true;
    int taps = 0;
    while (const Ref<Component> arrow = ActiveArrow()) {
        NoteTutorial();
        // A refused tap counts too, so a button that stays covered ends in this refusal instead of
        // an endless loop.
        if (++taps > MostTutorialTaps) throw Refusal("a tutorial did not end");
        const Ref<SceneObject> button = arrow->Object().Parent();
        // The tap scrolls the button into view; one that is still covered is waited for.
        try {
            if (button) host.Tap(*button);
        } catch (const Refusal&) {
        }
        // The next step follows the tap, or a screen that the tap opened.
        for (double waited = 0; waited < LongestTutorialStep; waited += FrameStep / 60.0) {
            host.RunFrames(FrameStep);
            // A different arrow, or none, means that the tutorial has moved on. If the same one is
            // still there when the time is up, the outer loop taps its button again.
            if (ActiveArrow() != arrow) break;
        }
        // Between two steps there may be no arrow for a while, so its absence ends the tutorial
        // only after a full LongestTutorialStep.
        if (!ActiveArrow()) {
            for (double waited = 0; waited < LongestTutorialStep && !ActiveArrow();
                 waited += FrameStep / 60.0)
                host.RunFrames(FrameStep);
        }
    }
    isInTutorial = false;
}

bool CampaignPlayer::TapIfLive(const Ref<SceneObject>& target) {
    // While a tutorial points at something, the player's own plans stand back; callers get false,
    // as they do for a widget that is hidden or covered.
    if (ActiveArrow() || !IsLive(target)) return false;
    host.Tap(*target);
    Settle();
    return true;
}

// Looks in the last component found of the class, and picks the index-th object that the field
// refers to. A missing component, an index past the end and a widget that cannot be tapped all
// give false.
bool CampaignPlayer::TapField(std::string_view className, std::string_view field, std::size_t index) {
    const std::vector<Ref<Component>> found = FindComponents(className);
    if (found.empty()) return false;
    const std::vector<Ref<SceneObject>> targets = ObjectsInField(found.back(), field);
    return index < targets.size() && TapIfLive(targets[index]);
}

// The page number is used directly as an index into the tabs, so the constants above must match
// the order in which the tabs are found. Popups are closed first because they could cover the
// tabs.
void CampaignPlayer::OpenPage(int page) {
    CloseTopPopups();
    const std::vector<Ref<Component>> tabs = FindComponents("LobbyPageButton");
    if (static_cast<std::size_t>(page) < tabs.size() && TapIfLive(FirstOf(tabs[page], "button"))) Settle(0.5);
}

void CampaignPlayer::CloseTopPopups() {
    // Closing one popup can reveal or bring another, so the top one is looked up anew each time;
    // the cap stops a popup that keeps coming back.
    for (int closed = 0; closed < 20; ++closed) {
        Settle(0);
        const Ref<Component> popup = Top("PopupUI");
        if (!popup || ActiveArrow()) return;
        bool tapped = false;
        // A popup may hold one close button or a list of them, so both fields are tried and the
        // first button that takes the tap is enough.
        for (const std::string_view field : {"closeButton", "closeButtons"}) {
            for (const Ref<SceneObject>& button : ObjectsInFieldIfAny(popup, field)) {
                if ((tapped = TapIfLive(button))) break;
            }
            if (tapped) break;
        }
        // A popup without a usable close button is left standing, as another pass would change
        // nothing.
        if (!tapped) return;
    }
}

void CampaignPlayer::Collect() {
    OpenPage(BattlePage);
    // The patrol pays for the hours that have passed.
    if (TapField("BattlePageUI", "autoPatrolButton")) {
        TapField("AutoPatrolPopUpUI", "claimButton");
        CloseTopPopups();
    }
    CollectStageChests();
    if (TapField("BattlePageUI", "tasksButton")) {
        for (int claimed = 0; claimed < 20; ++claimed) {
            bool tapped = false;
            // The quests are searched again after each claim, since the claim changes what the
            // list shows; the loop ends with the first search that finds nothing to claim.
            for (const Ref<Component>& quest : FindComponents("DailyQuestContentUI")) {
                if ((tapped = TapIfLive(FirstOf(quest, "claimButton")))) break;
            }
            if (!tapped) break;
            // The rewards popup, and the quests popup stays open below it.
            if (const Ref<Component> rewards = Top("RewardsPopupUI"))
                TapIfLive(FirstOf(rewards, "closeButton"));
        }
        CloseTopPopups();
    }
    CollectInStore();
}

void CampaignPlayer::CollectStageChests() {
    if (!TapField("BattlePageUI", "stagesButton")) return;
    // One chest is opened in each round, and the chests are then searched again, because opening
    // one changes which are highlighted.
    for (int opened = 0; opened < 40; ++opened) {
        bool tapped = false;
        for (const Ref<Component>& chest : FindComponents("StageChestUI")) {
            if (!IsActive(FirstOf(chest, "highlightIcon"))) continue;
            if ((tapped = TapIfLive(FirstOf(chest, "chestButton")))) break;
        }
        if (!tapped) break;
        if (const Ref<Component> rewards = Top("RewardsPopupUI")) TapIfLive(FirstOf(rewards, "closeButton"));
    }
    CloseTopPopups();
}

void CampaignPlayer::CollectInStore() {
    OpenPage(StorePage);
    // The free coin pack is the one that needs neither gems nor a video.
    for (const Ref<Component>& pack : FindComponents("GoldPackContentUI")) {
        // A pack with either field filled costs a video or gems, so it must be skipped before its
        // purchase button is touched.
        if (!ObjectsInField(pack, "rewardedButton").empty() || !ObjectsInField(pack, "priceText").empty())
            continue;
        if (TapIfLive(FirstOf(pack, "purchaseButton"))) CloseTopPopups();
    }
    // A key opens its chest; without one the same button would take gems.
    for (int opened = 0; opened < 10 && Kelvarn::GetAmount(Kelvarn::ECurrencyType::WarriorChestKey) > 0;
         ++opened) {
        const std::vector<Ref<Component>> chests = FindComponents("StoreChestContainerUI");
        if (chests.empty() || !TapIfLive(FirstOf(chests.front(), "openx1Button"))) break;
        // The opening is given time to play out before its popups are closed; the key count is
        // then read again for the next round.
        host.Wait(2.5);
        CloseTopPopups();
    }
}

// A feature counts as known when its tutorial is completed or enough stages have been played.
// Inventory, for example, is held back at 0 and 1 plays and used from 2 on, even if its tutorial
// never came.
bool CampaignPlayer::Knows(Kelvarn::ETutorialType tutorial) {
    using enum Kelvarn::ETutorialType;
    if (Kelvarn::IsCompleted(tutorial)) return true;
    // The play count after which the tutorial can no longer come, or after which a player stops waiting for
    // it.
    const int plays = Kelvarn::Global::SavesManager().Plays();
    switch (tutorial) {
        case Inventory: return plays > 1;
        case UpgradeTurret: return plays > 2;
        case PurchaseTalent: return plays > 3;
        case FuseItems: return plays > 5;
        case OpenChest: return true;
    }
    return true;
}

// Items are equipped before and after fusing, since a fused item may beat what is worn, and all
// this comes before the upgrades, so that coins go into the items that stay on.
void CampaignPlayer::Spend() {
    using enum Kelvarn::ETutorialType;
    OpenPage(InventoryPage);
    if (Knows(Inventory)) EquipBetterItems();
    if (Knows(FuseItems)) FuseAll();
    if (Knows(Inventory)) EquipBetterItems();

    // Rounds of a look at what each line's next upgrade costs, then the purchases from the cheapest up, so
    // that coins are spread rather than sunk into one line.
    std::vector<int> pages;
    if (Knows(UpgradeTurret)) pages.push_back(TurretsPage);
    if (Knows(Inventory)) pages.push_back(InventoryPage);
    if (Knows(PurchaseTalent)) pages.push_back(HeroPage);
    // The limit is checked between rounds only, so a visit can go past it: with 58 purchases made,
    // a round of 6 offers may still bring the total to 64.
    for (int purchases = 0; purchases < MostPurchasesAVisit;) {
        std::vector<std::pair<int, Line>> offers;
        for (const int page : pages) {
            OpenPage(page);
            for (const Line& line : LinesOn(page)) {
                if (const std::optional<int> price = Upgrade(line, false)) offers.emplace_back(*price, line);
            }
        }
        // Offers of 300, 100 and 200 are bought as 100, 200, 300. Equal prices keep the order of
        // the pages, as the sort is stable.
        std::ranges::stable_sort(offers, {}, &std::pair<int, Line>::first);
        int bought = 0;
        // Each line is bought at most once a round, and its raised price is seen in the next look.
        // An offer that earlier purchases have made too dear yields no price here and adds nothing
        // to the count.
        for (const auto& [price, line] : offers) {
            // Upgrade searches the cells of the page being shown, so the line's page has to be
            // open before it is called.
            OpenPage(line.page);
            bought += Upgrade(line, true).has_value();
        }
        if (bought == 0) break;
        purchases += bought;
    }
}

std::vector<CampaignPlayer::Line> CampaignPlayer::LinesOn(int page) {
    std::vector<Line> lines;
    // The number of purchased talents doubles as the index of the next one: with 3 bought, index 3
    // is the fourth cell.
    if (page == HeroPage) {
        // Talents are bought in order.
        lines.push_back({page, static_cast<std::size_t>(
                                   Kelvarn::Global::SavesManager().TalentsData().PurchasedTalents())});
        return lines;
    }
    const bool isTurrets = page == TurretsPage;
    const std::vector<Ref<Component>> cells = FindComponents(isTurrets ? "TurretItemUI" : "EquippedItemUI");
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // A locked kind, or an empty slot, has nothing to upgrade.
        const bool isOpen = isTurrets ? !IsActive(FirstOf(cells[index], "LockPanel"))
                                      : IsActive(FirstOf(cells[index], "itemInfoPanel"));
        if (isOpen) lines.push_back({page, index});
    }
    return lines;
}

// With buy unset this only looks: the popup is opened, the price read and the popup closed again.
// A result therefore means that the upgrade can be bought, or, with buy set, that its button was
// tapped.
std::optional<int> CampaignPlayer::Upgrade(const Line& line, bool buy) {
    struct Place {
        std::string_view cell, popup, price;
    };
    const Place place =
        line.page == TurretsPage ? Place{"TurretItemUI", "TurretItemPopupUI", "mainCurrencyText"}
        : line.page == HeroPage  ? Place{"TalentContentUI", "TalentPopupUI", "priceText"}
                                 : Place{"EquippedItemUI", "InventoryItemPopupUI", "mainCurrencyText"};
    // The cells are found anew because a line holds only an index, which stays meaningful when the
    // page is rebuilt, as a kept reference might not.
    const std::vector<Ref<Component>> cells = FindComponents(place.cell);
    if (line.index >= cells.size() || !TapIfLive(FirstOf(cells[line.index], "button"))) return std::nullopt;
    std::optional<int> price;
    if (const Ref<Component> popup = Top(place.popup)) {
        const Ref<SceneObject> button = FirstOf(popup, "upgradeButton");
        if (IsLive(button)) {
            // The price is read before the tap, which may change what the popup shows.
            price = PriceIn(FirstOf(popup, place.price));
            if (buy && !TapIfLive(button)) price.reset();
        }
    }
    CloseTopPopups();
    return price;
}

bool CampaignPlayer::EquipBetterItems() {
    bool equipped = false;
    for (int tries = 0; tries < 20; ++tries) {
        // The best item in stock that beats what its slot wears.
        std::map<int, int> worn;
        for (const auto& item : Kelvarn::Global::SavesManager().InventoryData().GetEquippedItems())
            worn[static_cast<int>(item->ItemType)] = item->GetCurLevelValue();
        Ref<SceneObject> best;
        // Starting at zero, together with the strict comparison below, means that an item of equal
        // value never replaces a worn one, so two equal items cannot be swapped back and forth.
        int gain = 0;
        for (const Ref<Component>& found : FindComponents("InventoryItemUI")) {
            const Ref<Kelvarn::InventoryItemUI> cell = found.As<Kelvarn::InventoryItemUI>();
            if (!cell || !cell->Item() || cell->Item()->isEquipped || !cell->Item()->Config()) continue;
            const auto slot = worn.find(static_cast<int>(cell->Item()->ItemType));
            const int value = cell->Item()->GetCurLevelValue();
            // An empty slot counts as one below zero, so that even an item of value 0 gains
            // something. A value of 45 over a worn 30 gains 15, while a 20 for an empty slot gains
            // 21 and goes first.
            const int better = slot == worn.end() ? value + 1 : value - slot->second;
            if (better > gain) {
                gain = better;
                best = FirstOf(found, "button");
            }
        }
        // Only one item is equipped in each try; what is worn and in stock is then read again,
        // since the swap changes both.
        if (!best || !TapIfLive(best)) break;
        const bool tapped = TapField("InventoryItemPopupUI", "equipButton");
        CloseTopPopups();
        if (!tapped) break;
        equipped = true;
    }
    return equipped;
}

void CampaignPlayer::FuseAll() {
    if (!TapField("FuseButtonScript", "button")) return;
    TapField("InventoryItemMergeScreenUI", "fuseAllButton");
    // The result, then the fusing screen.
    CloseTopPopups();
}

void CampaignPlayer::StartNextStage() {
    OpenPage(BattlePage);
    const Kelvarn::GameController& game = *Kelvarn::Global::GameController();
    if (game.IsEliteMode()) {
        const std::vector<Ref<Component>> modes = FindComponents("ModeButton");
        if (!modes.empty()) TapIfLive(FirstOf(modes.front(), "button"));
    }
    // The game's selection is read again after each tap: from stage 7 with 5 as the next, the left
    // button is tapped twice. Fifty steps bound the search should the selection not move.
    for (int steps = 0; steps < 50 && game.SelectedLevelNumber() != NextNormalStage(); ++steps) {
        if (!TapField("BattlePageUI",
                      game.SelectedLevelNumber() < NextNormalStage() ? "rightButton" : "leftButton"))
            break;
    }
    // Starting any other stage would spend energy without bringing the campaign forward, so the
    // run stops here instead.
    if (game.SelectedLevelNumber() != NextNormalStage() || game.IsEliteMode())
        throw Refusal(Format("the lobby does not select stage {0}", NextNormalStage()));
    WaitForEnergy();
    if (!TapField("BattlePageUI", "fightButton")) throw Refusal("the fight button cannot be tapped");
    for (double waited = 0; waited < LongestLoad && !Kelvarn::LevelController::Current(); waited += 0.1)
        host.Wait(0.1);
    if (!Kelvarn::LevelController::Current()) throw Refusal("the fight button started no stage");
}

// Moves the wall clock rather than game time, so that hours of refill pass in a few frames. If the
// energy is still short after the last step it simply returns, and the tap on the fight button
// decides.
void CampaignPlayer::WaitForEnergy() {
    const Ref<Component> page = Top("BattlePageUI");
    const int price = NumberIn(FirstOf(page, "fightEnergyPrice"));
    for (int step = 0; step < MostEnergySteps && Kelvarn::GetAmount(Kelvarn::ECurrencyType::Energy) < price;
         ++step) {
        host.MoveClock(EnergyStep);
        // The game needs some frames to notice the new time and add the energy before the amount
        // is compared again.
        host.RunFrames(FrameStep);
    }
}

}  // namespace Playtest
