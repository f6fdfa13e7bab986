/*
 * Runs the talent track on a single saved number, the count of talents bought. That count is also
 * the index of the next talent, so states, prices, bonuses and card locks all follow from
 * comparing an index with it. Initialize must run first, as the other methods read the settings
 * and the saved data it fetches.
 */
#include "GameAssets/Scripts/Talents/TalentsManager.h"

#include <span>

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

namespace Kelvarn::inline Talents {

void TalentsManager::Initialize() {
    parameters = Global::TalentsParameters();
    data = &Global::SavesManager().TalentsData();
}

ETalentState TalentsManager::GetState(int index) const {
    if (index == CountPurchased()) return ETalentState::Active;
    return index < CountPurchased() ? ETalentState::Purchased : ETalentState::Inactive;
}

bool TalentsManager::CanPurchase() const {
    // Once the whole track is bought there is no next node, and the index below would lie past the
    // end.
    if (CountPurchased() == std::ssize(parameters->Nodes())) return false;
    const TalentNode& next = parameters->Nodes()[CountPurchased()];
    return GetAmount(ECurrencyType::HeroPoints) >= next.Points() &&
           GetAmount(ECurrencyType::Soft) >= next.Price();
}

void TalentsManager::PurchaseNext() {
    if (!CanPurchase()) return;

    // Taken before the count goes up, since CountPurchased then points to the following node.
    const TalentNode& next = parameters->Nodes()[CountPurchased()];
    Spend(ECurrencyType::Soft, next.Price());
    Spend(ECurrencyType::HeroPoints, next.Points());
    data->PurchaseTalent();
    // Raised after the count has changed, because listeners such as TalentContentUI read the
    // states again at once.
    EventBus::TalentPurchased.Raise();
    SetCompleted(ETutorialType::PurchaseTalent);
}

float TalentsManager::GetTotalValue(ETalentType type) const {
    float total = 0;
    // The bought talents are the first ones on the track, so with 3 bought just nodes 0 to 2 are
    // added up.
    for (const TalentNode& bought : std::span(parameters->Nodes()).first(CountPurchased())) {
        if (bought.Node()->Type() == type) total += bought.Node()->Value();
    }
    return total;
}

bool TalentsManager::IsCardAvailable(const CardConfig& card, int& level) const {
    level = 1;
    const std::vector<TalentNode>& nodes = parameters->Nodes();
    const auto gate = std::ranges::find_if(nodes, [&](const TalentNode& each) {
        return each.Node()->Type() == ETalentType::Card && each.Node()->Card().Get() == &card;
    });
    // A card that no talent opens is available from the start, with level 1.
    if (gate == nodes.end()) return true;

    const int index = static_cast<int>(gate - nodes.begin());
    // A card at index 4 gets level 6 and opens once five talents are bought.
    level = index + 2;
    return index < CountPurchased();
}

int TalentsManager::CountPurchased() const {
    // With 12 saved and 10 nodes this gives 10, which keeps the indexes and spans built on it
    // within the track.
    return std::min(data->PurchasedTalents(), static_cast<int>(parameters->Nodes().size()));
}

}  // namespace Kelvarn::inline Talents
