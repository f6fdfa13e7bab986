/*
 * Pairs sockets with stars by index, colours the star of a filled socket by its chip's rarity and
 * hides the star of an empty one.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/StarsPanel_EquippedItemUI.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn {

const ComponentRegistration<StarsPanel_EquippedItemUI> registration;

void StarsPanel_EquippedItemUI::RefreshPanel(const ChipsData::Sockets& sockets) {
    const ChipsManager& chips = Global::ChipsManager();
    // Ends with the shorter list: six sockets and four stars use indices 0 to 3.
    for (std::size_t i = 0; i < sockets.size() && i < stars.size(); ++i) {
        const ChipsData::ChipSlotData& socket = sockets[i];
        if (socket.occupied && socket.chip)
            stars[i]->SetSprite(chips.GetChipStarUIIconForItemRarity(socket.chip->Rarity));
        stars[i]->Object().SetActive(socket.occupied);
    }
}

}  // namespace Kelvarn
