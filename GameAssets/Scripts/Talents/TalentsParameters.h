#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Talents/TalentNodeConfig.h"

namespace Kelvarn::inline Talents {

/// A place on the track.
class TalentNode {
public:
    void Describe(Fields& fields) {
        fields("node", node);
        fields("price", price);
        fields("points", points);
    }

    Ref<const TalentNodeConfig> Node() const { return node; }

    /// It costs both: coins and hero points.
    int Price() const { return price; }
    int Points() const { return points; }

private:
    Ref<const TalentNodeConfig> node;
    int price = 0;
    int points = 0;
};

class TalentsParameters final : public ParametersAsset<TalentsParameters> {
public:
    void Describe(Fields& fields) override {
        fields("killsForPoint", killsForPoint);
        fields("nodes", nodes);
    }

    int KillsForPoint() const { return killsForPoint; }

    /// In the order in which they are bought.
    const std::vector<TalentNode>& Nodes() const { return nodes; }

private:
    int killsForPoint = 0;
    std::vector<TalentNode> nodes;
};

}  // namespace Kelvarn::inline Talents
