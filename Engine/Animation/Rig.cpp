/*
 * Bends arms and head towards goals on top of the current pose, and can undo it. Reach and LookAt
 * change bones through Turn alone, which notes each local rotation before it changes it. Relax
 * plays those notes back and must run before the bones are posed again.
 */
#include "Engine/Animation/Rig.h"

#include <cmath>
#include <ranges>

namespace Engine {

void Rig::Describe(Fields& fields) {
    fields("leftArm", arms[0]);
    fields("rightArm", arms[1]);
    fields("head", head, Optional);
}

void Rig::Arm::Describe(Fields& fields) {
    fields("shoulder", shoulder, Optional);
    fields("elbow", elbow, Optional);
    fields("hand", hand, Optional);
}

// All three bones of that side must be set. At position weight 0 the goal is where the hand
// already is, so the arm stays as it was.
void Rig::Reach(Hand side, Vec3 position, float positionWeight, Quat rotation, float rotationWeight) {
    const auto& [shoulder, elbow, hand] = arms[static_cast<int>(side)];
    const Vec3 root = shoulder->Position();
    const Vec3 goal = Lerp(hand->Position(), position, positionWeight);
    const float upper = glm::distance(root, elbow->Position());
    const float lower = glm::distance(elbow->Position(), hand->Position());
    // The arm can span no more than both bones in line and no less than their difference. Lengths
    // 3 and 4 allow 1 to 7; a goal farther off gets a straight arm.
    const float span = std::clamp(glm::distance(root, goal), std::abs(upper - lower), upper + lower);

    if (span > 0) {
        // The elbow lies on a circle about the way to the goal; it keeps to the side that it is on now.
        const Vec3 toGoal = Normalized(goal - root);
        const auto across = [&](Vec3 way) { return Normalized(way - toGoal * glm::dot(way, toGoal)); };
        const Vec3 present = across(elbow->Position() - root);
        const Vec3 outward = present == Vec3() ? across(-Axis::Up) : present;
        // The law of cosines gives the elbow's distance along the way to the goal. Lengths 3 and 4
        // with span 5 give 1.8 along and 2.4 outward.
        const float along = (upper * upper - lower * lower + span * span) / (2 * span);
        const Vec3 bent = toGoal * along + outward * std::sqrt(std::max(upper * upper - along * along, 0.0f));

        Turn(*shoulder, FromToRotation(elbow->Position() - root, bent) * shoulder->Rotation(), 1);
        // Read again, because turning the shoulder has moved the elbow and the hand.
        const Vec3 joint = elbow->Position();
        Turn(*elbow, FromToRotation(hand->Position() - joint, goal - joint) * elbow->Rotation(), 1);
    }
    // Comes last, since the turns above carry the hand with them.
    Turn(*hand, rotation, rotationWeight);
}

void Rig::LookAt(Vec3 position, float weight) {
    Turn(*head, LookRotation(position - head->Position()), weight);
}

// Goes backwards so that a bone turned twice ends at its oldest rotation, the one before the first
// turn.
void Rig::Relax() {
    for (const auto& [bone, rotation] : std::views::reverse(rotationsBefore)) {
        if (bone) bone->SetLocalRotation(rotation);
    }
    rotationsBefore.clear();
}

void Rig::Turn(Transform& bone, Quat rotation, float weight) {
    rotationsBefore.emplace_back(bone, bone.LocalRotation());
    bone.SetRotation(Slerp(bone.Rotation(), rotation, weight));
}

}  // namespace Engine
