#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Services/IAP/IAPBank.h"
#include "GameAssets/Scripts/Services/IAP/IAPButton.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

namespace {

using namespace Kelvarn;

/// The amounts of the big product, in the short form, and what follows them.
std::string Big(std::string_view price) {
    return Format("12.5<size=85%>K</size> | +1.5<size=85%>K</size> free | {0}", price);
}

/// Price buttons of the test's own over three products: gems with a bonus, gems alone, and one that grants
/// nothing.
class IAPButtonTest : public EngineTest {
protected:
    IAPButtonTest() {
        Write("Configs/IAP", R"(
Big: {id: 1, productId: test.big, rewards: [{Currency: Hard, Amount: 12500}], extraRewards: [{Currency: Hard, Amount: 1500}]}
Small: {id: 2, productId: test.small, rewards: [{Currency: Hard, Amount: 80}, {Currency: Soft, Amount: 9}]}
Empty: {id: 7, productId: test.empty, rewardType: NoAds})");
        Write("DataBanks/IAPBank", "items: [Configs/IAP.Big, Configs/IAP.Small, Configs/IAP.Empty]");
    }

    Ref<IAPButton> Create(std::string_view product) {
        return CreateFrom(std::string(R"(
Rect: {}
Image: {takesPointer: true}
ButtonUI: {}
IAPButton: {button: ., valueText: Value, extraValueText: Extra, extraValueTextFormat: "+{0} free",
            priceText: Price, loadingStateObject: Loading, iap: )") +
                          std::string(product) + R"(}
children:
  - {name: Value, Label: {text: value}}
  - {name: Extra, Label: {text: extra}}
  - {name: Price, Label: {text: price}}
  - {name: Loading, active: false})")
            ->Find<IAPButton>();
    }

    static const IAPConfig& Product(int id) { return *Global::IAPBank()->GetItem(id); }

    /// What the button shows: its amounts, and its price or that it waits for one.
    static std::string Shown(const IAPButton& button) {
        SceneObject& object = button.Object();
        const auto text = [&](std::string_view name) { return Named(object, name).Find<Label>()->Text(); };
        const bool priced = Named(object, "Price").IsActiveSelf();
        EXPECT_NE(priced, Named(object, "Loading").IsActiveSelf());
        return Format("{0} | {1} | {2}", text("Value"), text("Extra"), priced ? text("Price") : "loading");
    }
};

TEST_F(IAPButtonTest, AButtonShowsTheShortAmountsOfTheFirstRewardsAndWaitsForAPrice) {
    EXPECT_EQ(Shown(*Create("Big")), Big("loading"));
    EXPECT_EQ(Shown(*Create("Small")), "80 | extra | loading");
    // A product without rewards leaves the amounts as the template has them.
    EXPECT_EQ(Shown(*Create("Empty")), "value | extra | loading");
    EXPECT_EQ(Create("Empty")->IAPConfig()->RewardType(), EIAPRewardType::NoAds);
}

TEST_F(IAPButtonTest, ThePriceFromTheStoreIsShownOnceItArrivesOrAtOnceWhenItCameBefore) {
    const Ref<IAPButton> waiting = Create("Big");
    const IAPConfig& big = Product(1);
    EXPECT_FALSE(big.IsStoreDataLoaded());
    int told = 0;
    big.OnStoreDataLoaded.Add(Forever, [&told] { ++told; });

    big.SetDataFromStore(4.99, "EUR");
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(big.IsStoreDataLoaded());
    EXPECT_EQ(big.Price(), 4.99);
    EXPECT_EQ(big.CurrencyCode(), "EUR");
    EXPECT_EQ(Shown(*waiting), Big("4.99 EUR"));

    // The button listens for the first price only.
    big.SetDataFromStore(5, "USD");
    EXPECT_EQ(Shown(*waiting), Big("4.99 EUR"));
    EXPECT_EQ(Shown(*Create("Big")), Big("5.00 USD"));

    // A button that is gone stops listening for its price.
    const std::size_t listening = EventBase::CountAllListeners();
    const Ref<IAPButton> gone = Create("Small");
    EXPECT_EQ(EventBase::CountAllListeners(), listening + 1);
    gone->Object().Destroy();
    RunFrames();
    EXPECT_EQ(EventBase::CountAllListeners(), listening);
    Product(2).SetDataFromStore(1, "USD");
}

}  // namespace

}  // namespace Tests
